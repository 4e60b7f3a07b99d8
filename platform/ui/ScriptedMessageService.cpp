// Scripted answers for message boxes; records of everything shown.
#include "platform/ui/ScriptedMessageService.h"

#include <cstdio>
#include <cstdlib>

namespace orlex::ui {

ScriptedMessageService::ScriptedMessageService(FailureHandler onFailure)
    : onFailure_(std::move(onFailure)) {}

// Runs the failure handler during destruction, so whatever the handler refers to must still be
// alive, and it must not throw.
ScriptedMessageService::~ScriptedMessageService() { verifyAllConsumed(); }

ScriptedMessageService& ScriptedMessageService::expect(QChar kind, const QString& pattern, int answer) {
    // Only the expected kind is upper-cased here; ask compares it with request.kind as that
    // stands.
    expectations_.append({kind.toUpper(), QRegularExpression(pattern), answer});
    return *this;
}

int ScriptedMessageService::ask(const MessageRequest& request) {
    // The fallback answer after a failure: with buttons Yes and No and escapeAnswer 0 it is 6, the
    // code of Yes.
    int answer = request.escapeAnswer != 0 ? request.escapeAnswer
                 : request.buttons.isEmpty() ? 0
                                             : static_cast<int>(request.buttons.first());
    if (expectations_.isEmpty()) {
        fail(QStringLiteral("unexpected message [%1] \"%2\"").arg(request.kind).arg(request.text));
    } else {
        // Taken off the queue before it is checked, so a mismatch uses it up and the next message
        // meets the following expectation.
        const Expectation next = expectations_.takeFirst();
        if (next.kind != request.kind || !next.pattern.match(request.text).hasMatch()) {
            fail(QStringLiteral("message [%1] \"%2\" does not match the expected [%3] /%4/")
                     .arg(request.kind, request.text, next.kind, next.pattern.pattern()));
        } else if (!request.offers(next.answer)) {
            fail(QStringLiteral("message [%1] \"%2\" offers no button %3")
                     .arg(request.kind).arg(request.text).arg(next.answer));
        } else {
            answer = next.answer;
        }
    }
    // Reached after a failure too, provided the handler returns; the record then holds the
    // fallback answer.
    messages_.append({request, answer});
    return answer;
}

void ScriptedMessageService::showStatus(const QString& text, StatusWait wait) {
    statusTexts_.append({text, wait});
}

void ScriptedMessageService::play(const QString& path) { sounds_.append(path); }

void ScriptedMessageService::verifyAllConsumed() {
    // Emptying the queue first means a later call, such as the destructor's, does not report the
    // same expectations again.
    const QList<Expectation> left = std::exchange(expectations_, {});
    for (const Expectation& e : left) {
        fail(QStringLiteral("expected message [%1] /%2/ was never shown").arg(e.kind, e.pattern.pattern()));
    }
}

void ScriptedMessageService::fail(const QString& failure) {
    // Recorded before the handler runs, because the handler may not return.
    failures_.append(failure);
    if (onFailure_) onFailure_(failure);
}

void ScriptedMessageService::abortOnFailure(const QString& failure) {
    std::fprintf(stderr, "ScriptedMessageService: %s\n", failure.toUtf8().constData());
    std::abort();
}

}  // namespace orlex::ui
