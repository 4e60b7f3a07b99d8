// The asset card's actions: search, browse, amortisation plan, department ratios, the
// date pickers and the classification query.
#include "register/forms/asset.h"

#include "core/common/RightsGuard.h"
#include "platform/ui/forms/DialogServices.h"
#include "reference/forms/asnosfmt.h"
#include "register/forms/asetsfmt.h"

namespace orlex::assets {

namespace {

// Pads with blanks on the right and, because of the last argument, also cuts a longer number, so
// the result has exactly kAssetNumberWidth characters.
QString padded(const QString& number) { return number.leftJustified(kAssetNumberWidth, QLatin1Char(' '), true); }

// The table name goes into the SQL text, so it must be a fixed name from the code; only the number
// is bound. A query that gives no value counts as no row.
bool hasRow(db::DataSession& session, const char* table, const QString& number) {
    db::Params p;
    p.set("n", db::Value::character(number.toStdString()));
    const auto found = session.queryValue(std::string("SELECT count(*) FROM ") + table + " WHERE astno = :n", p);
    return found && found->number() != text::Decimal(0);
}

}  // namespace

void asset::openPlan() {
    if (editing()) return;
    const QString number = Fgetkey1->Text1->text();
    if (number.trimmed().isEmpty()) return;
    // A plan needs a useful life, so a zero nusey stops here before any other table is read.
    if (value("nusey").number() == text::Decimal(0)) {
        messages().msgbox(QStringLiteral("S 耐用年限未輸入,請檢查後再點攤提!"));
        return;
    }
    if (hasRow(session(), "asprice", number)) {
        messages().msgbox(QStringLiteral("S 此財編已設定攤提!"));
        return;
    }
    // The plan form opens with the user's own rights for it, and not at all for a user
    // whose menu bar for it is greyed.
    if (core::RightsGuard(state()).isgetright(4, 1)) return;
    // The pair 4, 1 is the one the rights check above used. Without an openForm handler nothing
    // happens.
    if (openForm) openForm(QStringLiteral("asprice"), {4, 1, padded(number)});
}

void asset::openRatios() {
    if (editing()) {
        messages().msgbox(QStringLiteral("S 查詢狀況下,才可以使用此功能"));
        return;
    }
    const QString number = Fgetkey1->Text1->text();
    if (number.trimmed().isEmpty()) return;
    if (core::RightsGuard(state()).isgetright(4, 7)) return;  // as the plan above
    // Unlike the plan, existing rows do not stop the user: the form is told 2 when the asset
    // already has rows in deptdrate and 1 when it has none.
    const int how = hasRow(session(), "deptdrate", number) ? 2 : 1;
    if (openForm) openForm(QStringLiteral("deptdrate"), {4, 7, padded(number), how});
}

// The dialog and the card exchange the number through state().cAstno: the shown number goes in,
// and the chosen one or "NOSHOW" comes out.
void asset::search() {
    const QString shown = Fgetkey1->Text1->text();
    state().cAstno = shown;
    asetsfmt::ask(dialogEnvironment());
    const QString chosen = state().cAstno;
    db::Cursor* assets = row();
    if (!assets) return;
    session().select("asset");
    // "NOSHOW" leads back to the number shown before the dialog, any other answer to the chosen
    // number.
    const std::string wanted = (chosen == QStringLiteral("NOSHOW") ? shown : chosen).trimmed().toStdString();
    if (!assets->seek(db::Value::character(wanted))) {
        if (chosen == QStringLiteral("NOSHOW")) {
            // When the seek misses the number that was shown, the rows are compared one by one to
            // stay on it. A chosen number that is not found leads to the first row instead.
            assets->locate([&](const db::Cursor& c) { return c.value("astno").text() == wanted; });
        } else {
            assets->goTop();
        }
    }
    refresh();
}

void asset::browse() {
    state().cAstno = QString(kAssetNumberWidth, QLatin1Char(' '));
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookassetbrs");
    how.sql = "SELECT * FROM asset ORDER BY astno COLLATE BIG5";
    const QString chosen = Fpointer1->browse(how);
    state().cAstno = chosen;
    db::Cursor* assets = row();
    // An empty choice leaves the card on its row; a choice that cannot be found moves it to the
    // first one.
    if (assets && !chosen.isEmpty() && !assets->seek(db::Value::character(chosen.toStdString()))) assets->goTop();
    refresh();
}

void asset::pickDate(framework::getkey* box) {
    if (!editing()) return;
    const std::string field = box->Text1->binding().fieldName().toStdString();
    // An empty field gets today's date before the calendar opens, which gives the calendar a real
    // date to start from. That date stays in the field when no calendar is available or no valid
    // date is picked.
    if (value(field.c_str()).dateValue().isEmpty()) replace(field.c_str(), db::Value::date(state()._xtoday));
    const auto* dialogs = environment().ui.dialogs;
    if (dialogs && dialogs->calendar) {
        const text::Date current = value(field.c_str()).dateValue();
        const QDate chosen = dialogs->calendar->pickDate(QDate(current.year(), current.month(), current.day()));
        if (chosen.isValid()) {
            if (const auto date = text::Date::make(chosen.year(), chosen.month(), chosen.day()))
                replace(field.c_str(), db::Value::date(*date));
        }
    }
    refresh();
}

void asset::queryClassification() {
    if (!editing()) return;
    const QString code = reference::asnosfmt::ask(dialogEnvironment(), true);
    if (!code.trimmed().isEmpty() && !code.startsWith(QStringLiteral("NOSHOW"))) {
        replace("asfixno", db::Value::character(code.trimmed().toStdString()));
        // The box must show the new code before classificationLeft runs, because that reads the
        // code from the box and not from the field.
        Asfixno->Text1->refresh();
    }
    // Also runs when nothing was chosen, and then works with the code already in the box.
    classificationLeft();
}

}  // namespace orlex::assets
