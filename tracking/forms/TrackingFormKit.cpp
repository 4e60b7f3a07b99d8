// The shared pieces of the tracking slip forms.
#include "tracking/forms/TrackingFormKit.h"

#include "framework/editing/xbrowse.h"

#include <QEvent>

#include "core/common/AppState.h"
#include "framework/DialogWindow.h"
#include "framework/FieldControl.h"
#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"
#include "register/forms/asetsfmt.h"

namespace orlex::tracking {

QLineEdit* shownBox(QWidget* parent, int width, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (!name.isEmpty()) box->setObjectName(name);
    box->setMinimumWidth(QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('9')) * width);
    return box;
}

framework::fgetkey* codeField(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                              const QString& source, const QString& list, const QString& table, const QString& key) {
    auto* field = new framework::fgetkey(form, parent, name);
    field->Label1->setText(caption);
    field->Text1->pshowform = list;
    field->Text1->pshowselect = table;
    field->Text1->pshowkey = key;
    field->Text1->pshoworder = QString();
    field->Text1->setSource(source);
    return field;
}

bool inEntryState(const framework::stdforms& form) {
    const int s = form.pCondflag();
    return s == int(framework::EditState::New) || s == int(framework::EditState::Edit);
}

void showNumberOnly(framework::stdforms& form, framework::fgetkey& field) {
    framework::CodeBox* box = field.Text1;
    const auto apply = [box] {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    };
    apply();
    // The form gives every field its entry state first, then says the state changed.
    QObject::connect(&form, &framework::stdforms::stateChanged, box, apply);
    // New puts the focus here; leaving must not check the preview, which another
    // workstation may have taken meanwhile (the save takes a number of its own).
    form.gate().unguard(box);
}

namespace {

// The asset number chosen in the asset query window; empty when none was.
QString askAsset(framework::stdforms& form) {
    const std::string remembered = form.session().selectedAlias();
    form.state().cAstno = QStringLiteral("NOSHOW");
    framework::FormEnvironment own = form.environment();
    own.session = &form.session();
    assets::asetsfmt::ask(own);
    if (!remembered.empty()) form.session().select(remembered);
    const QString chosen = form.state().cAstno.trimmed();
    return chosen == QStringLiteral("NOSHOW") ? QString() : chosen;
}

}  // namespace

void queryAssetInto(framework::stdforms& form, QLineEdit* box) {
    if (!inEntryState(form)) return;
    if (const QString chosen = askAsset(form); !chosen.isEmpty()) box->setText(chosen);
    form.gate().moveFocus(box);
}

bool queryAssetIntoCell(framework::stdforms& form, framework::xbrowse& grid, int row, int column) {
    if (!inEntryState(form)) return false;
    const QString chosen = askAsset(form);
    return !chosen.isEmpty() && grid.model()->setPicked(grid.model()->index(row - 1, column - 1), chosen);
}

void locateOrFirst(db::Cursor& cursor, const std::string& field, const QString& key) {
    const std::string wanted = text::rtrim(key.toStdString());
    if (wanted.empty() || !cursor.locate([&](const db::Cursor& row) { return text::rtrim(row.value(field).text()) == wanted; }))
        cursor.goTop();
}

void showSlipWithLines(framework::stdforms& form, const char* slipsAlias, const char* linesAlias,
                       const std::string& numberField, const QString& number) {
    db::DataSession& data = form.session();
    db::Cursor* slips = data.cursor(slipsAlias);
    if (!slips) return;
    slips->requery();
    locateOrFirst(*slips, numberField, number);
    if (db::Cursor* lines = data.cursor(linesAlias)) {
        lines->requery();
        lines->goTop();
    }
    data.select(slipsAlias);
    form.refresh();
}

void searchSlipThrough(framework::stdforms& form, const QString& queryWindow, const char* slipsAlias,
                       const char* linesAlias, const std::string& numberField) {
    if (form.pCondflag() != int(framework::EditState::Browse)) return;
    form.state().cTradeno.clear();
    const std::string remembered = form.session().selectedAlias();
    framework::openDialog(form, queryWindow);
    if (!remembered.empty()) form.session().select(remembered);
    if (form.state().cTradeno.startsWith(QStringLiteral("NOSHOW"))) return;
    showSlipWithLines(form, slipsAlias, linesAlias, numberField, form.state().cTradeno);
}

db::Value lookupValue(db::DataSession& session, const char* sql, const std::string& key) {
    const std::string trimmed = text::rtrim(key);
    if (trimmed.empty()) return db::Value::null();
    const std::string remembered = session.selectedAlias();
    db::Params p;
    p.set("k", db::Value::character(trimmed));
    const auto v = session.queryValue(sql, p);
    if (!remembered.empty()) session.select(remembered);
    return v ? *v : db::Value::null();
}

std::string lookupText(db::DataSession& session, const char* sql, const std::string& key) {
    const db::Value v = lookupValue(session, sql, key);
    return v.isNull() ? std::string() : text::rtrim(v.text());
}

namespace {

class TodayOnEntry : public QObject {
public:
    TodayOnEntry(framework::stdforms& form, QLineEdit* box, std::string alias, std::string field)
        : QObject(box), form_(form), alias_(std::move(alias)), field_(std::move(field)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !inEntryState(form_)) return false;
        db::Cursor* rows = form_.session().cursor(alias_);
        if (!rows || rows->eof() || !rows->value(field_).dateValue().isEmpty()) return false;
        rows->replace(field_, db::Value::date(form_.state()._xtoday));
        if (auto* control = dynamic_cast<framework::FieldControl*>(watched)) control->refresh();
        return false;
    }

private:
    framework::stdforms& form_;
    std::string alias_, field_;
};

}  // namespace

void todayWhenEnteredEmpty(framework::stdforms& form, QLineEdit* box, const std::string& alias, const std::string& field) {
    box->installEventFilter(new TodayOnEntry(form, box, alias, field));
}

QString decimalsMask(const QString& decimals) {
    const QString d = decimals.trimmed();
    if (d == QStringLiteral("0")) return QString(14, QLatin1Char('9'));
    const int n = d.isEmpty() ? 0 : std::clamp(d.toInt(), 0, 12);
    return QString(13 - n, QLatin1Char('9')) + QLatin1Char('.') + QString(n, QLatin1Char('9'));
}

}  // namespace orlex::tracking
