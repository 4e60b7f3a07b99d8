// Test implementation of the message, status and sound services. Message boxes are
// answered from a queue of expectations (kind, text pattern) -> answer; everything shown
// is recorded. A message nobody expected, an answer the box does not offer, or an
// expectation left over at the end is a failure, reported through the failure handler
// (by default the process aborts, so a test cannot pass over it silently).
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <functional>

#include "platform/ui/MessageService.h"
#include "platform/ui/SoundService.h"
#include "platform/ui/StatusTextService.h"

namespace orlex::ui {

class ScriptedMessageService final : public MessageService,
                                     public StatusTextService,
                                     public SoundService {
public:
    using FailureHandler = std::function<void(const QString& failure)>;

    struct ShownMessage {
        MessageRequest request;
        int answer = 0;
    };
    struct ShownStatus {
        QString text;
        StatusWait wait = StatusWait::GoOn;
    };

    explicit ScriptedMessageService(FailureHandler onFailure = abortOnFailure);
    // Unconsumed expectations are reported as a failure here.
    ~ScriptedMessageService() override;

    ScriptedMessageService(const ScriptedMessageService&) = delete;
    ScriptedMessageService& operator=(const ScriptedMessageService&) = delete;

    // The next message box must be of `kind` and its text must contain a match of
    // `pattern` (a regular expression); it is answered with `answer` (a button code).
    ScriptedMessageService& expect(QChar kind, const QString& pattern, int answer);

    int ask(const MessageRequest& request) override;
    void showStatus(const QString& text, StatusWait wait) override;
    void play(const QString& path) override;

    const QList<ShownMessage>& messages() const { return messages_; }
    const QList<ShownStatus>& statusTexts() const { return statusTexts_; }
    const QStringList& sounds() const { return sounds_; }
    const QStringList& failures() const { return failures_; }
    int pendingExpectations() const { return int(expectations_.size()); }

    // Reports every expectation not yet consumed and forgets them.
    void verifyAllConsumed();

    static void abortOnFailure(const QString& failure);

private:
    struct Expectation {
        QChar kind;
        QRegularExpression pattern;
        int answer = 0;
    };
    void fail(const QString& failure);

    FailureHandler onFailure_;
    QList<Expectation> expectations_;
    QList<ShownMessage> messages_;
    QList<ShownStatus> statusTexts_;
    QStringList sounds_;
    QStringList failures_;
};

}  // namespace orlex::ui
