// The common procedures a site script calls by name beside the runtime functions: the
// name look-ups over the running form's data session, isSenabled over the focused form,
// appendkey, getPrn and Showinit. The script host binds every invokable method here.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>

namespace orlex::core { class ActiveFormProbe; class AppState; }
namespace orlex::db { class DataSession; class Value; }
namespace orlex::framework { class stdforms; }
namespace orlex::report { class CurrentPrinter; class PrinterDialogService; }
namespace orlex::script { class ScriptHost; }

namespace orlex::shell {

class SiteProcedures final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        core::AppState* state = nullptr;
        script::ScriptHost* host = nullptr;  // its session is the running form's
        const core::ActiveFormProbe* focusedForm = nullptr;
        report::PrinterDialogService* printerDialogs = nullptr;
        report::CurrentPrinter* printer = nullptr;
    };
    explicit SiteProcedures(Parts parts);

    // The form set whose script runs now (null between runs).
    void setCaller(framework::stdforms* formSet) { caller_ = formSet; }
    framework::stdforms* caller() const { return caller_; }

    Q_INVOKABLE QJSValue getname(const QJSValue& value, const QString& alias, const QString& keyField,
                                 const QString& returnField) const;
    Q_INVOKABLE QJSValue getname2(const QJSValue& value1, const QJSValue& value2, const QString& alias,
                                  const QString& keyField1, const QString& keyField2, const QString& returnField) const;
    Q_INVOKABLE QJSValue getname2t(const QJSValue& value, const QString& alias1, const QString& keyField1,
                                   const QString& returnField1, const QString& alias2, const QString& keyField2,
                                   const QString& returnField2) const;
    Q_INVOKABLE QJSValue getfldname(const QJSValue& value, const QString& alias, const QString& keyField,
                                    const QString& returnExpression) const;
    Q_INVOKABLE QJSValue get2fldname(const QJSValue& value1, const QJSValue& value2, const QString& alias,
                                     const QString& keyField1, const QString& keyField2,
                                     const QString& returnExpression) const;
    Q_INVOKABLE QJSValue get3fldname(const QJSValue& value1, const QJSValue& value2, const QJSValue& value3,
                                     const QString& alias, const QString& keyField1, const QString& keyField2,
                                     const QString& keyField3, const QString& returnExpression) const;
    Q_INVOKABLE QString getbfldname(const QJSValue& value, const QString& alias, const QString& keyField,
                                    const QString& returnField) const;

    // A control's property on the focused form; false when there is none to read.
    Q_INVOKABLE bool isSenabled(const QString& path) const;
    // Enter (13) in new entry or editing (1, 3) queues a Down arrow for the focused control.
    Q_INVOKABLE void appendkey(int keyCode, int editState) const;
    // Mark 60 "0": the page set-up dialog of the current printer, else the printer choice;
    // true when the user confirmed.
    Q_INVOKABLE bool getPrn() const;
    // A pick window's start: the caller's start value, its window placed at top/left
    // (pixels) and the customer pick view ctm_sv read again when it is open.
    Q_INVOKABLE void Showinit(const QString& value, int top, int left) const;

private:
    db::DataSession* session() const;
    // The look-up's value over the running form's session, for the script.
    template <class Find>
    QJSValue lookUp(Find find) const;

    Parts parts_;
    framework::stdforms* caller_ = nullptr;  // set only while its script runs
};

}  // namespace orlex::shell
