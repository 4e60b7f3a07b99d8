// Scripted dialogs: a queue of expected calls answered in order.
#include "platform/ui/forms/ScriptedDialogService.h"

#include <cstdio>
#include <cstdlib>

namespace orlex::ui {
namespace {

// Wording for the failure messages. A new Kind needs a case here, or its messages carry an empty
// name.
QString kindName(ScriptedDialogService::Kind kind) {
    switch (kind) {
    case ScriptedDialogService::Kind::Pick: return QStringLiteral("pick list");
    case ScriptedDialogService::Kind::File: return QStringLiteral("file dialog");
    case ScriptedDialogService::Kind::Date: return QStringLiteral("date picker");
    case ScriptedDialogService::Kind::MonthCalendar: return QStringLiteral("month calendar");
    case ScriptedDialogService::Kind::Help: return QStringLiteral("help topic");
    case ScriptedDialogService::Kind::Folder: return QStringLiteral("folder dialog");
    case ScriptedDialogService::Kind::Save: return QStringLiteral("save dialog");
    }
    return {};
}

}  // namespace

ScriptedDialogService::ScriptedDialogService(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

// Leftover expectations are reported from here, so whatever the failure handler refers to must
// outlive this object.
ScriptedDialogService::~ScriptedDialogService() { verifyAllConsumed(); }

// Expectations of all kinds share one queue, so the order of the chained expect calls is the order
// in which the dialogs must come.
ScriptedDialogService& ScriptedDialogService::expectPick(const QString& form, const QString& answer,
                                                         WhileOpen whileOpen) {
    expectations_.append({Kind::Pick, form, answer, {}, std::move(whileOpen)});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::expectFile(const QString& answer) {
    // An empty answer plays a cancelled dialog.
    expectations_.append({Kind::File, {}, answer, {}, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::expectFolder(const QString& answer) {
    expectations_.append({Kind::Folder, {}, answer, {}, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::expectSaveFile(const QString& answer) {
    expectations_.append({Kind::Save, {}, answer, {}, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::expectDate(const QDate& answer) {
    // An invalid date plays a cancelled picker, as pickDate() hands the date back unchanged.
    expectations_.append({Kind::Date, {}, {}, answer, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::expectMonthCalendar() {
    expectations_.append({Kind::MonthCalendar, {}, {}, {}, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::expectHelp(const QString& topic) {
    // The topic is stored as the name, which take() compares; there is no answer to give back.
    expectations_.append({Kind::Help, topic, {}, {}, {}});
    return *this;
}

// Looks at the front of the queue only. A match is moved into `out`, so the caller's copy does not
// depend on the queue; a mismatch stays queued and can still be met by a later call or reported at
// the end. `what` serves only the message: with a pick of "seekdept" expected, openFile() with
// caption "Open" reports "expected pick list seekdept, got file dialog: Open".
const ScriptedDialogService::Expectation* ScriptedDialogService::take(Kind kind, const QString& name,
                                                                      const QString& what, Expectation* out) {
    if (expectations_.isEmpty()) {
        fail(QStringLiteral("unexpected %1: %2").arg(kindName(kind), what));
        return nullptr;
    }
    const Expectation& next = expectations_.first();
    // File, folder, save and calendar calls match by kind alone; their captions are recorded but
    // not compared.
    const bool nameMatters = kind == Kind::Pick || kind == Kind::Help;
    if (next.kind != kind || (nameMatters && next.name.compare(name, Qt::CaseInsensitive) != 0)) {
        fail(QStringLiteral("expected %1 %2, got %3: %4")
                 .arg(kindName(next.kind), next.name, kindName(kind), what));
        return nullptr;
    }
    *out = expectations_.takeFirst();
    return out;
}

QString ScriptedDialogService::pick(const PickRequest& request) {
    // Recorded before matching, so calls() also lists the calls that failed.
    calls_.append({Kind::Pick, request, {}, {}});
    Expectation e;
    if (!take(Kind::Pick, request.form, request.form + QStringLiteral(" \"") + request.startValue + QLatin1Char('"'), &e)) {
        // With a handler that returns, a failed call looks to the caller like a cancelled list.
        return noShow();
    }
    // The expectation has left the queue by now, so a dialog opened from within the callback is
    // matched against the next one.
    if (e.whileOpen) e.whileOpen(request);
    return e.answer;
}

QString ScriptedDialogService::openFile(const QString& caption, const QString& filter) {
    // Both overloads end in one record of kind File, so a test reads caption and filter from the
    // same place whichever was called.
    return openFile(FileRequest{caption, filter, {}, {}});
}

QString ScriptedDialogService::openFile(const FileRequest& request) {
    calls_.append({Kind::File, {}, request.caption, {}, request});
    Expectation e;
    return take(Kind::File, {}, request.caption, &e) ? e.answer : QString();
}

QString ScriptedDialogService::saveFile(const FileRequest& request) {
    calls_.append({Kind::Save, {}, request.caption, {}, request});
    Expectation e;
    return take(Kind::Save, {}, request.caption, &e) ? e.answer : QString();
}

QString ScriptedDialogService::chooseFolder(const QString& start, const QString& prompt) {
    Call call{Kind::Folder, {}, prompt, {}, {}};
    // The start folder is kept in the request's caption, as the prompt already fills the call's
    // text.
    call.file.caption = start;
    calls_.append(call);
    Expectation e;
    return take(Kind::Folder, {}, prompt, &e) ? e.answer : QString();
}

QDate ScriptedDialogService::pickDate(const QDate& start) {
    calls_.append({Kind::Date, {}, {}, start});
    Expectation e;
    // A failed call gives an invalid date, the same as a cancel.
    return take(Kind::Date, {}, start.toString(Qt::ISODate), &e) ? e.date : QDate();
}

// The background colour is neither recorded nor compared.
void ScriptedDialogService::showMonthCalendar(const QString& caption, const QColor&) {
    calls_.append({Kind::MonthCalendar, {}, caption, {}});
    Expectation e;
    take(Kind::MonthCalendar, {}, caption, &e);
}

void ScriptedDialogService::showTopic(const QString& topic) {
    calls_.append({Kind::Help, {}, topic, {}});
    Expectation e;
    take(Kind::Help, topic, topic, &e);
}

void ScriptedDialogService::verifyAllConsumed() {
    for (const Expectation& e : expectations_) {
        fail(QStringLiteral("expected %1 %2 never came").arg(kindName(e.kind), e.name));
    }
    // Emptied so that the destructor does not report the same leftovers again after an explicit
    // call.
    expectations_.clear();
}

void ScriptedDialogService::fail(const QString& failure) {
    // Stored before the handler runs, since the handler may not return.
    failures_.append(failure);
    if (onFailure_) onFailure_(failure);
}

// The default handler. The message goes to stderr first because abort() ends the process without
// running destructors.
void ScriptedDialogService::abortOnFailure(const QString& failure) {
    std::fprintf(stderr, "ScriptedDialogService: %s\n", failure.toUtf8().constData());
    std::abort();
}

}  // namespace orlex::ui
