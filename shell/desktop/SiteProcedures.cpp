// Script values cross to table values by their own kind: a text key compares as text,
// a number as a number, a Date object as a date.
#include "shell/desktop/SiteProcedures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include "core/common/ActiveFormProbe.h"
#include "core/common/AppState.h"
#include "core/common/NameLookups.h"
#include "framework/stdforms.h"
#include "platform/db/Cursor.h"
#include "platform/report/output/PrinterDialogService.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptValueConverter.h"

namespace orlex::shell {
namespace {

// The order of the tests matters: bool, number and Date are tried first, and whatever none of them
// takes becomes text. Null and undefined are caught before toString(), which would turn them into
// the words "null" and "undefined" and look those up as keys. A Date that toDate cannot convert
// falls through and is compared as its text.
db::Value keyValue(const QJSValue& value) {
    if (value.isBool()) return db::Value::logical(value.toBool());
    if (value.isNumber()) return db::Value::numeric(script::ScriptValueConverter::toDecimal(value.toNumber()));
    if (value.isDate()) {
        if (const auto date = script::ScriptValueConverter::toDate(value)) return db::Value::date(*date);
    }
    if (value.isNull() || value.isUndefined()) return db::Value::character({});
    return db::Value::character(value.toString().toStdString());
}

// For aliases and field names, so " CTM " and "ctm" name the same table. Not for anything that may
// hold a quoted text, since that would be lower-cased too.
std::string name(const QString& text) { return text.trimmed().toLower().toStdString(); }
// Expressions keep their case: texts inside them are data.
std::string expression(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

SiteProcedures::SiteProcedures(Parts parts) : parts_(parts) {}

// Null when there is no host or the host has no session at the moment; callers test it before each
// look-up and must not keep it.
db::DataSession* SiteProcedures::session() const { return parts_.host ? parts_.host->session() : nullptr; }

// The template can stay in this source file because it is private and used only here. The getname
// and fldname variants share it; getbfldname goes its own way.
template <class Find>
QJSValue SiteProcedures::lookUp(Find find) const {
    db::DataSession* s = session();
    // A script gets an empty text here, not undefined, so joining the result to other text still
    // works.
    if (!s) return QJSValue(QString());
    core::NameLookups lookups(*s);
    // A session was found, so the host is known to be set and needs no second test.
    return parts_.host->bridge().converter().fromValue(find(lookups));
}

QJSValue SiteProcedures::getname(const QJSValue& value, const QString& alias, const QString& keyField,
                                 const QString& returnField) const {
    // Capturing by reference is fine, as lookUp runs the lambda before it returns.
    return lookUp([&](core::NameLookups& lookups) {
        return lookups.getname(keyValue(value), name(alias), expression(keyField), expression(returnField));
    });
}

QJSValue SiteProcedures::getname2(const QJSValue& value1, const QJSValue& value2, const QString& alias,
                                  const QString& keyField1, const QString& keyField2,
                                  const QString& returnField) const {
    // Keys and key fields pair up by position: value1 belongs to keyField1, value2 to keyField2.
    return lookUp([&](core::NameLookups& lookups) {
        return lookups.getname2(keyValue(value1), keyValue(value2), name(alias), expression(keyField1),
                                expression(keyField2), expression(returnField));
    });
}

QJSValue SiteProcedures::getname2t(const QJSValue& value, const QString& alias1, const QString& keyField1,
                                   const QString& returnField1, const QString& alias2, const QString& keyField2,
                                   const QString& returnField2) const {
    // One key value goes with two complete sets of alias, key field and return field. The order of
    // the sets must be kept.
    return lookUp([&](core::NameLookups& lookups) {
        return lookups.getname2t(keyValue(value), name(alias1), expression(keyField1), expression(returnField1),
                                 name(alias2), expression(keyField2), expression(returnField2));
    });
}

QJSValue SiteProcedures::getfldname(const QJSValue& value, const QString& alias, const QString& keyField,
                                    const QString& returnExpression) const {
    // The return value is an expression here, so its case is left alone.
    return lookUp([&](core::NameLookups& lookups) {
        return lookups.getfldname(keyValue(value), name(alias), expression(keyField), expression(returnExpression));
    });
}

QJSValue SiteProcedures::get2fldname(const QJSValue& value1, const QJSValue& value2, const QString& alias,
                                     const QString& keyField1, const QString& keyField2,
                                     const QString& returnExpression) const {
    return lookUp([&](core::NameLookups& lookups) {
        return lookups.get2fldname(keyValue(value1), keyValue(value2), name(alias), expression(keyField1),
                                   expression(keyField2), expression(returnExpression));
    });
}

QJSValue SiteProcedures::get3fldname(const QJSValue& value1, const QJSValue& value2, const QJSValue& value3,
                                     const QString& alias, const QString& keyField1, const QString& keyField2,
                                     const QString& keyField3, const QString& returnExpression) const {
    return lookUp([&](core::NameLookups& lookups) {
        return lookups.get3fldname(keyValue(value1), keyValue(value2), keyValue(value3), name(alias),
                                   expression(keyField1), expression(keyField2), expression(keyField3),
                                   expression(returnExpression));
    });
}

QString SiteProcedures::getbfldname(const QJSValue& value, const QString& alias, const QString& keyField,
                                    const QString& returnField) const {
    db::DataSession* s = session();
    if (!s) return {};
    // The running form set's date format wins; between runs the program-wide switch decides, and
    // then the state must be set. The result is ready text, which is why lookUp and its value
    // conversion are not used.
    const text::DateFormat dates = caller_ ? caller_->dateFormat() : parts_.state->switches.dateFormat();
    return QString::fromStdString(core::NameLookups(*s).getbfldname(keyValue(value), name(alias), expression(keyField),
                                                                    name(returnField), dates));
}

bool SiteProcedures::isSenabled(const QString& path) const {
    return core::ActiveFormProbe::isSenabled(parts_.focusedForm, path);
}

// For example (13, 1) and (13, 3) queue the arrow, while (13, 2) and (9, 1) do nothing.
void SiteProcedures::appendkey(int keyCode, int editState) const {
    if (keyCode != 13 || (editState != 1 && editState != 3)) return;
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    // Posted rather than sent, so the arrow arrives after the handler now running has returned.
    // The target is fixed at this point, even if the focus moves before delivery. The event queue
    // owns and deletes both events.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
}

bool SiteProcedures::getPrn() const {
    // Without a dialog service or a printer the script sees the same false as for a cancelled
    // dialog.
    if (!parts_.printerDialogs || !parts_.printer) return false;
    if (parts_.state->getmark(60, 1) == QStringLiteral("0")) {
        return parts_.printerDialogs->currentPageSetup(*parts_.printer);
    }
    return parts_.printerDialogs->choosePrinter(*parts_.printer);
}

// Does nothing between script runs, when no caller is set. The key value is stored first, before
// the window moves and the view is read again.
void SiteProcedures::Showinit(const QString& value, int top, int left) const {
    if (!caller_) return;
    caller_->pKeyvalue = value;
    if (QWidget* form1 = caller_->form1()) {
        // In the workspace the form stands inside its frame: the frame moves.
        QWidget* frame = form1;
        // The walk goes on to the topmost parent, so with nested frames the outermost one is
        // moved. Outside a workspace no frame is found and form1 itself moves.
        for (QWidget* at = form1; at; at = at->parentWidget()) {
            if (qobject_cast<QMdiSubWindow*>(at)) frame = at;
        }
        // move() takes x before y, the reverse of this method's parameters: top 40 and left 200
        // become move(200, 40).
        frame->move(left, top);
    }
    // Only a cursor already open in the caller's own session is read again; the view is not opened
    // here.
    if (db::Cursor* customers = caller_->session().cursor("ctm_sv")) customers->requery();
}

}  // namespace orlex::shell
