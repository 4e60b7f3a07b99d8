// The scripted message service must make every unplanned message a failure.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedMessageService.h"

using orlex::ui::MessageButton;
using orlex::ui::MessageRequest;
using orlex::ui::ScriptedMessageService;

namespace {

// Offers Yes and No only, which is why the scripted answer 1 (OK) further down counts as a
// failure.
MessageRequest yesNo(const QString& text) {
    MessageRequest r;
    r.kind = QLatin1Char('Y');
    r.text = text;
    r.buttons = {MessageButton::Yes, MessageButton::No};
    return r;
}

struct Collected {
    QStringList failures;
    // The handler holds a pointer to this object, so the object must stay in place and outlive the
    // service, which can still report from its destructor. The tests declare it first for that
    // reason.
    ScriptedMessageService::FailureHandler handler() {
        return [this](const QString& f) { failures.append(f); };
    }
};

}  // namespace

TEST(ScriptedMessageService, AnswersMatchingExpectationsInOrder) {
    Collected c;
    ScriptedMessageService service(c.handler());
    // The text is a pattern: the first matches anywhere inside the message, the second is anchored
    // and needs the whole of it. The lower-case 'y' shows that the kind is matched without regard
    // to case.
    service.expect(QLatin1Char('Y'), QStringLiteral("刪除"), 7).expect(QLatin1Char('y'), QStringLiteral("^繼續$"), 6);
    EXPECT_EQ(service.ask(yesNo(QStringLiteral("確定刪除本筆資料"))), 7);
    EXPECT_EQ(service.ask(yesNo(QStringLiteral("繼續"))), 6);
    EXPECT_TRUE(c.failures.isEmpty());
    ASSERT_EQ(service.messages().size(), 2);
    EXPECT_EQ(service.messages()[0].answer, 7);
}

TEST(ScriptedMessageService, EveryDeviationIsAFailure) {
    Collected c;
    {
        // The service ends with this block, so the expectation left over is reported before the
        // failures are counted.
        ScriptedMessageService service(c.handler());
        service.ask(yesNo(QStringLiteral("nobody expected this")));          // unexpected
        service.expect(QLatin1Char('S'), QStringLiteral("x"), 1);
        // The text matches, so the kind alone is at fault.
        service.ask(yesNo(QStringLiteral("x")));                              // wrong kind
        service.expect(QLatin1Char('Y'), QStringLiteral("x"), 1);
        service.ask(yesNo(QStringLiteral("x")));                              // OK not offered
        service.expect(QLatin1Char('Y'), QStringLiteral("never"), 6);        // left over
    }
    EXPECT_EQ(c.failures.size(), 4) << c.failures.join(QLatin1Char('\n')).toStdString();
}

TEST(ScriptedMessageServiceDeathTest, DefaultHandlerAborts) {
    // The statement runs in a child process, so the abort does not end the test program; the
    // pattern is matched against what the child writes to stderr.
    EXPECT_DEATH(
        {
            ScriptedMessageService service;
            service.ask(yesNo(QStringLiteral("surprise")));
        },
        "unexpected message");
}

TEST(ScriptedMessageService, RecordsStatusTextsAndSounds) {
    // No handler is given, so any failure would abort: status texts and sounds need no
    // expectation, and UntilKey returns without a key.
    ScriptedMessageService service;
    service.showStatus(QStringLiteral("one"), orlex::ui::StatusWait::GoOn);
    service.showStatus(QStringLiteral("two"), orlex::ui::StatusWait::UntilKey);
    service.play(QStringLiteral("ding.wav"));
    ASSERT_EQ(service.statusTexts().size(), 2);
    EXPECT_EQ(service.statusTexts()[1].text, QStringLiteral("two"));
    EXPECT_EQ(service.sounds(), QStringList{QStringLiteral("ding.wav")});
}
