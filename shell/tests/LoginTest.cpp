// The login window on a built "as" container: typed user code and password, the three
// refusals, the rights matrix after a success and the stored verifiers.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "data/Builders.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/LoginCheck.h"
#include "shell/PasswordVerifier.h"
#include "shell/tests/ShellFixture.h"
#include "shell/windows/LoginDialog.h"

namespace orlex::shell {
namespace {

using ui::testing::FormDriver;

// Builds a fresh container with users and rights for each test. The window and the direct
// LoginCheck read these rows through the same session that wrote them.
class LoginTest : public testing::ShellFixture {
protected:
    LoginTest() {
        const std::filesystem::path data = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(data);
        // The order is fixed: the folder must exist before the container is built in it, and the
        // container must be built before the session attaches it and the helpers open its tables.
        const db::DbResult built = data::indexAs(data);
        EXPECT_TRUE(built.ok()) << built.message;
        EXPECT_TRUE(session.attachContainer(data, "as").ok());
        addUser("ADMIN", "s3cret");
        // This code and the next agree in their first ten characters, "LONGUSER01". The order of
        // the two rows matters, since the first one decides a login with that code.
        addUser("LONGUSER0123", "first");
        addUser("LONGUSER01X", "second");
        addUser("NORIGHTS", "pw");
        addRight("ADMIN", "01-01", "0111111111");
        // " 1- 2" and "01-02" name the same cell (1,2), so the blank-padded form must be
        // understood for the later row to replace this one.
        addRight("ADMIN", " 1- 2", "1000000000");
        addRight("ADMIN", "01-02", "1100000000");  // the later row wins
        addRight("ADMIN", "     ", "1111111111");  // no cell: ignored
        addRight("LONGUSER0123", "09-04", "1111111111");
        state._xtoday = text::Date::make(2024, 1, 15).value();
    }

    // A failing ASSERT returns from this helper only: the alias then stays open and the row
    // incomplete, while the constructor goes on with the next user.
    void addUser(const char* code, const char* password) {
        db::Cursor* users = session.use("usermark", "fill_users");
        ASSERT_TRUE(users->appendBlank().ok());
        ASSERT_TRUE(users->replace("logno", db::Value::character(code)).ok());
        // Argon2 is slow by design and the fixture makes four verifiers for each test, so the
        // minimum cost keeps the set-up short.
        const QString verifier = PasswordVerifier::make(QString::fromLatin1(password), PasswordVerifier::Cost::Minimum);
        ASSERT_TRUE(users->replace("logid", db::Value::character(verifier.toStdString())).ok());
        session.close("fill_users");
    }
    // Appends without looking for an existing row, which is how the constructor gets two rows for
    // one cell.
    void addRight(const char* code, const char* funno, const char* rights) {
        db::Cursor* items = session.use("useritem", "fill_items");
        ASSERT_TRUE(items->appendBlank().ok());
        ASSERT_TRUE(items->replace("logno", db::Value::character(code)).ok());
        ASSERT_TRUE(items->replace("funno", db::Value::character(funno)).ok());
        ASSERT_TRUE(items->replace("usright", db::Value::character(rights)).ok());
        session.close("fill_items");
    }

    // Types into the real window and presses "進入系統".
    bool login(LoginDialog& dialog, const QString& id, const QString& password) {
        // One window serves several attempts in a test, so text left from the attempt before must
        // go first.
        dialog.userIdBox()->clear();
        dialog.passwordBox()->clear();
        FormDriver::type(id, dialog.userIdBox());
        FormDriver::type(password, dialog.passwordBox());
        FormDriver::click(dialog.enterButton());
        return dialog.loggedIn();
    }

    db::DataSession session;
    // The message count when a keyboard attempt starts. It must be set anew before each attempt,
    // because `typeAndEnter` and `shown` compare against it.
    qsizetype shownBefore = 0;
};

TEST_F(LoginTest, RefusalsKeepTheWindowOpenWithTheFocusOnTheUserCode) {
    LoginDialog dialog(state, msg, session, clock, host);
    FormDriver::showActive(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("系統登入處理          [20240115-09:05:00]#WS01#clerk"));
    struct Case {
        const char* id;
        const char* password;
        const char* message;
    };
    // The attempts run in one window, so each refusal must leave it usable for the next. NORIGHTS
    // has the right password but no row in useritem, and so gets past the password check before
    // being refused.
    for (const Case& c : {Case{"NOBODY", "x", "無此使用識別碼"}, Case{"ADMIN", "wrong", "密碼不符"},
                          Case{"NORIGHTS", "pw", "使用等級未建立"}}) {
        messages.expect(QLatin1Char('W'), QString::fromUtf8(c.message), 1);
        EXPECT_FALSE(login(dialog, QString::fromLatin1(c.id), QString::fromLatin1(c.password))) << c.id;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FormDriver::focused(), dialog.userIdBox()) << c.id;
    }
    // ADMIN does have a row for this cell, so it would be filled if the wrong password had still
    // loaded the rights.
    EXPECT_TRUE(state._xur.cell(1, 1).isEmpty()) << "a refusal loads no rights";
}

TEST_F(LoginTest, SuccessTrimsTheValuesAndFillsTheMatrix) {
    LoginDialog dialog(state, msg, session, clock, host);
    FormDriver::showActive(&dialog);
    // Blanks on both sides of both values must go, or neither the user code nor the password would
    // match.
    EXPECT_TRUE(login(dialog, QStringLiteral("  ADMIN "), QStringLiteral(" s3cret  ")));
    // The stored user code is padded back to ten characters: "ADMIN" and five blanks.
    EXPECT_EQ(state._xnowuser, QStringLiteral("ADMIN     "));
    EXPECT_EQ(state._xur.cell(1, 1), QStringLiteral("0111111111"));
    EXPECT_EQ(state._xur.cell(1, 2), QStringLiteral("1100000000"));
    // No row names this cell, and the row with the blank cell name must not spill into it.
    EXPECT_TRUE(state._xur.cell(1, 3).isEmpty());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LoginTest, TheKeyboardAloneLogsInAndEachEnterRunsTheCheckOnce) {
    LoginDialog dialog(state, msg, session, clock, host);
    FormDriver::showActive(&dialog);
    // The window must be wide enough for its title, which carries the time, station and user.
    EXPECT_GE(dialog.width(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()));
    EXPECT_FALSE(dialog.enterButton()->icon().isNull());
    EXPECT_FALSE(dialog.abandonButton()->icon().isNull());

    // Types without naming a target, so the keys go to whichever box has the focus. That makes the
    // focus moves part of the test: if Enter stayed in the user code, the password would land
    // there.
    const auto typeAndEnter = [&](const QString& id, const QString& password) {
        FormDriver::type(id);
        FormDriver::press(Qt::Key_Return);
        EXPECT_EQ(FormDriver::focused(), dialog.passwordBox()) << "Enter in the user id only moves on";
        EXPECT_EQ(messages.messages().size(), shownBefore);
        FormDriver::type(password);
        FormDriver::press(Qt::Key_Return);
    };
    const auto shown = [&] { return messages.messages().size() - shownBefore; };

    shownBefore = messages.messages().size();
    messages.expect(QLatin1Char('W'), QStringLiteral("密碼不符"), 1);
    typeAndEnter(QStringLiteral("ADMIN"), QStringLiteral("wrong"));
    EXPECT_EQ(shown(), 1) << "a wrong password is refused once";
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FormDriver::focused(), dialog.userIdBox());

    // A new baseline; otherwise the refusal of the first attempt would still count, and `shown`
    // would give 1 instead of 0.
    shownBefore = messages.messages().size();
    // Nothing is cleared between the attempts, so the window must take the new entries correctly
    // straight after a refusal.
    typeAndEnter(QStringLiteral("ADMIN"), QStringLiteral("s3cret"));
    EXPECT_EQ(shown(), 0) << "the right password shows nothing";
    EXPECT_TRUE(dialog.loggedIn());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LoginTest, LongCodesMatchByTheirFirstTenCharactersAndTheFirstUserDecides) {
    // Runs the check without the window, into a matrix of its own, so `state` stays untouched.
    core::RightsMatrix rights;
    const LoginCheck check(session);
    // The typed ten characters find LONGUSER0123, whose rights on cell (9,4) are then loaded.
    EXPECT_EQ(check.check(LoginValues::normalised(QStringLiteral("LONGUSER01"), QStringLiteral("first")), rights),
              LoginCheck::Result::Accepted);
    EXPECT_EQ(rights.cell(9, 4), QStringLiteral("1111111111"));
    // "second" is the password of LONGUSER01X, which matches the same ten characters. The check
    // does not go on to that row once the first user's password has failed.
    EXPECT_EQ(check.check(LoginValues::normalised(QStringLiteral("LONGUSER01"), QStringLiteral("second")), rights),
              LoginCheck::Result::WrongPassword);
    // Only 15 characters of the password count.
    EXPECT_EQ(LoginValues::normalised(QStringLiteral("a"), QStringLiteral("0123456789abcdefXYZ")).password,
              QStringLiteral("0123456789abcde"));
}

TEST_F(LoginTest, AbandonReturnsFalse) {
    LoginDialog dialog(state, msg, session, clock, host);
    FormDriver::showActive(&dialog);
    // A plain QDialog closes on Esc, so this holds only while the login window treats the key
    // differently.
    FormDriver::press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Esc does not end the login";
    FormDriver::click(dialog.abandonButton());
    EXPECT_FALSE(dialog.loggedIn());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(PasswordVerifierTest, StoredVerifierIsSaltedAndNeverThePassword) {
    const QString first = PasswordVerifier::make(QStringLiteral("s3cret"), PasswordVerifier::Cost::Minimum);
    const QString second = PasswordVerifier::make(QStringLiteral("s3cret"), PasswordVerifier::Cost::Minimum);
    EXPECT_TRUE(first.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(first.contains(QStringLiteral("s3cret")));
    EXPECT_NE(first, second) << "each verifier has its own salt";
    // The salt is part of the stored text, so a verifier can be checked on its own although two
    // verifiers of one password differ.
    EXPECT_TRUE(PasswordVerifier::matches(second, QStringLiteral("s3cret")));
    EXPECT_FALSE(PasswordVerifier::matches(first, QStringLiteral("s3creT")));
    EXPECT_FALSE(PasswordVerifier::matches(QStringLiteral("s3cret"), QStringLiteral("s3cret"))) << "plain text never matches";
    // A user row without a verifier must not be opened by an empty password.
    EXPECT_FALSE(PasswordVerifier::matches(QString(), QString()));
}

}  // namespace
}  // namespace orlex::shell
