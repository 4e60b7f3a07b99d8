// The maintenance console window driven by keys: settings positions, variables, the
// temporary folder and the ways it ends.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "core/common/SettingsStore.h"
#include "core/common/StateVariables.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/tests/ShellFixture.h"
#include "shell/windows/MaintenanceConsoleWindow.h"

namespace orlex::shell {
namespace {

using ui::testing::FormDriver;

// Drives the console as a user would, one answer at a time, and then checks the settings by
// reading them back from disk.
class MaintenanceConsoleTest : public testing::ShellFixture {
protected:
    MaintenanceConsoleTest()
        : rules(state, msg, messages, [this](const std::string& connection) {
              // Stands in for the real connection: it keeps the string and reports failure, so no
              // server is contacted. `connections` is declared after `rules` and is built later,
              // so this callback must not run before the constructor's body.
              connections.push_back(connection);
              return false;
          }) {
        state.marks.declare();
        state.marks.normalise();
        // With 500 identical characters, a change at any position shows up, as does a change of
        // length.
        state.marks.setString(QString(), QString(500, QLatin1Char('0')));
        window = std::make_unique<MaintenanceConsoleWindow>(state, rules, clock);
        FormDriver::showActive(window.get());
    }

    // Replaces the active box's text and confirms it.
    void enter(const QString& text) {
        // The box is asked for on every call, because one answer can bring up a different box for
        // the next.
        QLineEdit* box = window->activeBox();
        ASSERT_NE(box, nullptr);
        // A box may open with the current value in it. Clearing it also makes an empty `text` a
        // real empty answer.
        box->clear();
        FormDriver::type(text, box);
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, box);
        FormDriver::settle();
    }
    // Reads the settings into a new state, so the tests see what was saved and not what the
    // console merely holds in memory.
    core::AppState stored() {
        core::AppState reread;
        reread.workdir = dir.path();
        EXPECT_TRUE(core::SettingsStore::restore(reread, nullptr).ok());
        return reread;
    }

    MaintenanceConsoleRules rules;
    // Declared after `rules`, so the window is destroyed before the rules it was given.
    std::unique_ptr<MaintenanceConsoleWindow> window;
    std::vector<std::string> connections;
};

TEST_F(MaintenanceConsoleTest, PositionFourHundredChangesOneCharacterAndFiveHundredIsRefused) {
    EXPECT_TRUE(window->screenText().contains(QStringLiteral("[0 ].結束作業")));
    enter(QStringLiteral("1"));
    // The refused 500 leaves the console at the same question, which is why the next answer is
    // again a position and not a value.
    enter(QStringLiteral("500"));
    EXPECT_TRUE(window->activeBox()->text() == QStringLiteral("500")) << "kept in the box";
    enter(QStringLiteral("400"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^參數設定完成$"), 1);
    enter(QStringLiteral("X"));
    const QString main = stored().marks.string(QString());
    EXPECT_EQ(main.size(), 500);
    // Positions count from 1, so position 400 is index 399. Taking that character out must leave
    // 499 zeros, which shows that its neighbours were not touched.
    EXPECT_EQ(main.at(399), QLatin1Char('X'));
    EXPECT_EQ(QString(main).remove(399, 1), QString(499, QLatin1Char('0')));
    EXPECT_EQ(messages.messages().last().request.title, QStringLiteral("訊息視窗"));
}

TEST_F(MaintenanceConsoleTest, VariablesAndTemporaryFolderAreStoredAsTyped) {
    // The lower-case letter chooses the same entry as the capital B used further down.
    enter(QStringLiteral("b"));
    enter(QStringLiteral("_xbkdir"));
    EXPECT_EQ(window->activeBox()->text().trimmed(), QStringLiteral("KV_BACK").left(0) + state._xbkdir.trimmed());
    messages.expect(QLatin1Char('S'), QStringLiteral("變數設定完成"), 1);
    // Blanks around the value are dropped when it is stored.
    enter(QStringLiteral("  BACKUPS  "));
    EXPECT_EQ(stored()._xbkdir, QStringLiteral("BACKUPS"));

    // Works only because the console is back at its menu once a setting is done; otherwise the
    // letter would be taken as a value.
    enter(QStringLiteral("G"));
    messages.expect(QLatin1Char('S'), QStringLiteral("暫存檔路徑設定完成"), 1);
    enter(QStringLiteral("d:\\tmp"));
    EXPECT_EQ(stored()._xtemppath, QStringLiteral("d:\\tmp"));

    enter(QStringLiteral("B"));
    enter(QStringLiteral("_xnowpwd"));
    // No message is expected here: the name is refused, and the typed text must not reach the
    // settings file.
    enter(QStringLiteral("leak"));
    EXPECT_FALSE(stored().otherVariables.contains(QStringLiteral("_xnowpwd"))) << "session values are refused";
    EXPECT_FALSE(window->ended());
}

// The SMTP password is never put on the screen: entry B's box is masked and starts empty
// (left empty, the password stays), and SHOW gives a mask.
TEST_F(MaintenanceConsoleTest, SmtpPasswordIsNeverShown) {
    core::StateVariables::restore(state, {{QStringLiteral("_xsmtppassword"), core::SettingValue::text(QStringLiteral("s3cret"))}});
    // Rereads the file on each call, so it gives the saved password and not the one put into
    // `state` above.
    const auto password = [this] {
        return stored().otherVariables.value(QStringLiteral("_xsmtppassword")).asText();
    };
    enter(QStringLiteral("B"));
    enter(QStringLiteral("_xsmtppassword"));
    QLineEdit* box = window->activeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(window->screenText().contains(QStringLiteral("s3cret")));
    messages.expect(QLatin1Char('S'), QStringLiteral("變數設定完成"), 1);
    // Confirming the empty box still reports success, but it means "keep" and does not store an
    // empty password.
    enter(QString());
    EXPECT_EQ(password(), QStringLiteral("s3cret")) << "left empty, kept";

    enter(QStringLiteral("C"));
    enter(QStringLiteral("SHOW _xsmtppassword"));
    EXPECT_FALSE(window->screenText().contains(QStringLiteral("s3cret")));
    // The mask is longer than the six characters of "s3cret", so it does not give away the
    // password's length.
    EXPECT_TRUE(window->screenText().contains(QStringLiteral("********")));
    // Names are matched without regard to case, so the masking must not depend on how the name is
    // typed.
    enter(QStringLiteral("SHOW _XSMTPPASSWORD"));
    EXPECT_FALSE(window->screenText().contains(QStringLiteral("s3cret")));
    // The empty command leaves the command entry, so the B that follows is read by the menu.
    enter(QString());

    enter(QStringLiteral("B"));
    enter(QStringLiteral("_xsmtppassword"));
    messages.expect(QLatin1Char('S'), QStringLiteral("變數設定完成"), 1);
    enter(QStringLiteral("n3w"));
    EXPECT_EQ(password(), QStringLiteral("n3w"));
    EXPECT_FALSE(window->screenText().contains(QStringLiteral("n3w")));
}

TEST_F(MaintenanceConsoleTest, UnknownKeysRedrawAndEmptyAnswersEndTheConsole) {
    enter(QStringLiteral("Z"));
    enter(QStringLiteral("L"));
    EXPECT_FALSE(window->ended());
    // The entry takes all four answers before it decides. The empty server then ends the console
    // without a connection attempt, even though the other three are filled in.
    enter(QStringLiteral("J"));
    enter(QString());            // server
    enter(QStringLiteral("KVERP"));
    enter(QStringLiteral("sa"));
    enter(QStringLiteral("pw"));
    EXPECT_TRUE(window->ended());
    EXPECT_TRUE(connections.empty());
}

// Every drawing after the first keeps the console's font, and the red rules span the
// window.
TEST_F(MaintenanceConsoleTest, RedrawsKeepTheFontAndRulesSpanTheWindow) {
    const QFont first = window->font();
    enter(QStringLiteral("Z"));
    enter(QStringLiteral("B"));
    // findChildren also returns labels that are not showing, so the loop skips these and checks
    // only the current drawing.
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    // Hides the fixture's `rules` within this test.
    int rules = 0;
    for (QLabel* label : labels) {
        if (!label->isVisible()) continue;
        EXPECT_EQ(label->font().pointSize(), first.pointSize()) << label->text().toStdString();
        EXPECT_EQ(label->font().family(), first.family()) << label->text().toStdString();
        if (!label->text().startsWith(QStringLiteral("---"))) continue;
        ++rules;
        // Measures the text and not the label, since a label can be wider than the dashes drawn in
        // it. A window 800 wide needs at least 720 of rule, and the rule must not run past the
        // right edge.
        const int drawn = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_GE(drawn, window->width() * 9 / 10) << "the rule spans the window";
        EXPECT_LE(label->x() + drawn, window->width());
    }
    // Without this count the loop would also pass if no rule were drawn.
    EXPECT_EQ(rules, 2);
    const QLineEdit* box = window->activeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->font().pointSize(), first.pointSize());
}

TEST_F(MaintenanceConsoleTest, ConnectionTestQuotesTypedValues) {
    messages.expect(QLatin1Char('S'), QStringLiteral("通道無法建立"), 1);
    // A value with special characters goes into braces, and a closing brace inside it is doubled:
    // "p}w" becomes "{p}}w}". The ";DRIVER=x" therefore stays part of the database name and does
    // not become a setting of its own, while "srv" and "sa" need no braces.
    EXPECT_FALSE(rules.testConnection(QStringLiteral("srv"), QStringLiteral("db;DRIVER=x"), QStringLiteral("sa"),
                                      QStringLiteral("p}w")));
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0], "DRIVER=SQL SERVER;SERVER=srv;UID=sa;PWD={p}}w};DATABASE={db;DRIVER=x}");
    // A failed connection leaves -1 as the connection number.
    EXPECT_EQ(state._xconnectionid, text::Decimal(-1));
}

}  // namespace
}  // namespace orlex::shell
