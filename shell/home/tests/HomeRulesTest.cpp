// The home form's rules without windows: the zone tables against the menu bar, the zone
// rights routing, the ticker, the calendar texts and the side functions' rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/host/ScriptedProgramLauncher.h"
#include "shell/MenuTable.h"
#include "shell/home/HomeCalendar.h"
#include "shell/home/HomeSideRules.h"
#include "shell/home/HomeZones.h"
#include "shell/home/HotZoneRouter.h"
#include "shell/home/TickerState.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell::home {
namespace {

// Compares the home form's tables and rules with expected values by calling them directly, without
// building a form. zoneList turns a zone table into one string such as "keeper(6,1) dept(6,2)", so
// form, pair and order are compared in one step. The ticker is driven one tick at a time with a
// fetch callback in the place of the table. The routing and side-rule tests take state and
// scripted messages from ShellFixture: an expected message is announced before the call that tells
// it, and verifyAllConsumed then shows that it really came.
QString zoneList(const std::vector<HotZoneDef>& zones) {
    QStringList parts;
    for (const HotZoneDef& z : zones) parts << QStringLiteral("%1(%2,%3)").arg(QString::fromLatin1(z.form)).arg(z.menu).arg(z.bar);
    return parts.join(QLatin1Char(' '));
}

TEST(HomeZones, PanelsHoldTheFormsAndPairsInTheirOrderCaptionedWithTheMenuPrompt) {
    const auto& panels = flowPanels();
    // This must stop the test when it fails, because the panels are indexed 0 to 2 right after it.
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(zoneList(panels[0].zones),
              QStringLiteral("keeper(6,1) dept(6,2) company(6,3) astkind(7,1) asno(7,2) sup(6,4) items(5,1) reason(7,4) "
                             "usecond(7,3)"));
    EXPECT_EQ(zoneList(panels[1].zones),
              QStringLiteral("keeper(6,1) dept(6,2) company(6,3) sup(6,4) assetin(9,9) asset(1,1) desset(1,2) asidpri(1,3) "
                             "risk(2,1) astran(1,4) brout(2,2) bkin(2,3) asfix(2,4) asmove(1,5) chkas(2,5) plabelc(3,1) "
                             "passet1(8,1) pdesset(8,3) pastran(8,4) pasidpri2(8,9) pastkp(8,7) pdaybor(8,11)"));
    EXPECT_EQ(zoneList(panels[2].zones),
              QStringLiteral("asset(1,1) desset(1,2) asidpri(1,3) deptdrate(4,7) astdep(4,6) aspricein(9,9) asprice(4,1) "
                             "asdep(4,2) pasdep(4,5) pdepasrate(4,8) astacc(5,3)"));

    // Every zone but the two imports is captioned with the prompt of the menu bar that
    // opens the same form with the same pair; the map differs only for pasdep.
    const auto menuPrompt = [](const HotZoneDef& z) -> QString {
        // The search goes by the form name alone and takes the first bar that has it. A form
        // without a bar yields an empty string, so a captioned zone with no menu entry fails the
        // comparison.
        for (const MenuPad& pad : MenuTable::pads())
            for (const MenuBarEntry& bar : pad.bars)
                if (bar.formName == QString::fromLatin1(z.form)) return bar.caption;
        return {};
    };
    for (const FlowPanelDef& panel : panels) {
        for (const HotZoneDef& z : panel.zones) {
            // In the lists above only assetin and aspricein carry the pair (9,9).
            if (z.menu == 9 && z.bar == 9) continue;
            EXPECT_EQ(QString::fromUtf8(z.function), menuPrompt(z)) << z.form;
        }
        for (const FlowLink& link : panel.links) {
            // Links refer to zones by index. The cast also catches a negative index, which turns
            // into a huge unsigned number and fails the same check.
            ASSERT_LT(size_t(link.from), panel.zones.size());
            ASSERT_LT(size_t(link.to), panel.zones.size());
            // A link may stay in its lane or go to the next one: from lane 1 to 0, 1 or 2, but not
            // from 0 to 2.
            EXPECT_LE(std::abs(panel.zones[size_t(link.from)].lane - panel.zones[size_t(link.to)].lane), 1) << panel.name;
        }
    }
    const auto& map = pictureMapZones();
    EXPECT_EQ(map.size(), 38u);
    for (const HotZoneDef& z : map) {
        EXPECT_EQ(QString::fromUtf8(z.function), menuPrompt(z)) << z.form;
        const QString form = QString::fromLatin1(z.form);
        for (const MenuPad& pad : MenuTable::pads()) {
            for (const MenuBarEntry& bar : pad.bars) {
                // The loop does not stop at the first match, so every bar that opens the form must
                // have the same pair as the zone.
                if (bar.formName == form && form != QStringLiteral("pasdep")) {
                    EXPECT_EQ(std::make_pair(z.menu, z.bar), std::make_pair(bar.openMenu, bar.openBar)) << z.form;
                }
            }
        }
        // On the map pasdep opens with (4,3), while the third panel lists it with (4,5).
        if (form == QStringLiteral("pasdep")) {
            EXPECT_EQ(std::make_pair(z.menu, z.bar), std::make_pair(4, 3));
        }
    }
}

class ZoneRoutingTest : public testing::ShellFixture {};

TEST_F(ZoneRoutingTest, RightsControlAndTheCellDecideHowAZoneOpens) {
    // `cell` is the rights text stored for the pair (6,1). With control on, only its first
    // character decides: "1000000000" opens, while "0111111111" and a leading blank are refused.
    // With control off the cell has no effect, and the form opens without a pair.
    struct Case {
        char rightsControl;
        const char* cell;
        const char* opened;  // "" nothing (refused), "-" without a pair, "6,1" with it
    };
    const Case cases[] = {
        {'0', "", "-"},
        {'0', "0000000000", "-"},
        {'1', "1111111111", "6,1"},
        {'1', "1000000000", "6,1"},
        {'1', "0111111111", ""},
        {'1', " 111111111", ""},
        {'1', "", ""},  // no rights row: refused, as the menu bar
    };
    for (const Case& c : cases) {
        // A new state for each case keeps the rights of the case before from leaking in.
        core::AppState s;
        // 39 zeros put the character at position 40, the mark HomeFormTest sets to switch the
        // rights on.
        s.marks.setString(QString(), QString(39, QLatin1Char('0')) + QLatin1Char(c.rightsControl));
        s._xur.setCell(6, 1, QString::fromLatin1(c.cell));
        // "none" stays only if the router never calls back, which tells a refusal from an opening
        // without a pair, recorded as "-".
        QString opened = QStringLiteral("none");
        HotZoneRouter router(s, msg, [&](const QString& form, std::optional<std::pair<int, int>> pair) {
            EXPECT_EQ(form, QStringLiteral("keeper"));
            opened = pair ? QStringLiteral("%1,%2").arg(pair->first).arg(pair->second) : QStringLiteral("-");
        });
        // Only the refused cases tell a message; the others must open without one.
        if (!*c.opened) messages.expect(QLatin1Char('S'), QStringLiteral("^使用權限不足,不可使用此功能$"), 1);
        router.click(QStringLiteral("keeper"), 6, 1);
        EXPECT_EQ(opened, *c.opened ? QString::fromLatin1(c.opened) : QStringLiteral("none")) << c.rightsControl << c.cell;
        messages.verifyAllConsumed();
    }
}

// Runs the ticks; returns the texts fetched. After the last order the current text shows
// for one more tick before order 1 is fetched again.
QStringList messagesShown(const std::map<int, QString>& rows, int ticks) {
    TickerState ticker;
    QStringList shown;
    for (int n = 0; n < ticks; ++n) {
        // TickerState calls this when it needs a text, not on every tick. An order without a row
        // returns nullopt and is not recorded, so `shown` lists the texts really delivered.
        ticker.tick([&](int order) -> std::optional<QString> {
            const auto it = rows.find(order);
            if (it == rows.end()) return std::nullopt;
            shown << it->second;
            return it->second;
        });
    }
    return shown;
}

// Worked through for the 401 ticks: A takes 1 to 100, B 101 to 200, tick 201 finds no order 3, A
// returns for 202 to 301 and B for 302 to 401. D has order 4 and is never reached, because the gap
// at 3 sends the cycle back to 1.
TEST(TickerState, OrdersRunInAnUnbrokenCycleFromOne) {
    // Each message takes 2 x 50 ticks (short Latin texts fill the 50-wide field).
    EXPECT_EQ(messagesShown({{1, QStringLiteral("A")}, {2, QStringLiteral("B")}, {4, QStringLiteral("D")}}, 401),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));
    // Without order 1 the cycle does not begin, so the row with order 2 is not fetched.
    EXPECT_TRUE(messagesShown({{2, QStringLiteral("B")}}, 50).isEmpty());

    TickerState empty;
    for (int n = 0; n < 10; ++n) empty.tick([](int) { return std::nullopt; });
    EXPECT_TRUE(empty.shown().isEmpty());
    // A failed fetch leaves pscroget at 1, so the next tick tries again and a row added later can
    // still be picked up.
    EXPECT_EQ(empty.pscroget, 1);
}

TEST(TickerState, ThreeLatinLettersRevealFromTheRightThenScrollOutOverFiftyCharacters) {
    TickerState ticker;
    int fetches = 0;
    const TickerState::Fetch fetch = [&](int order) -> std::optional<QString> {
        // Counted before the order is looked at, so requests that find nothing count as well.
        ++fetches;
        return order == 1 ? std::optional<QString>(QStringLiteral("ABC")) : std::nullopt;
    };
    ticker.tick(fetch);
    // Full-width letters lie 0xFEE0 above their Latin ones: A is 0x41, and 0x41 + 0xFEE0 = 0xFF21.
    EXPECT_EQ(ticker.shown(), QString(QChar(0xFF21)));
    EXPECT_TRUE(ticker.rightAligned());
    // After L = 50 ticks the whole field is revealed: three letters followed by 47 full-width
    // blanks.
    for (int n = 2; n <= 50; ++n) ticker.tick(fetch);
    ASSERT_EQ(ticker.shown().size(), 50);
    EXPECT_EQ(ticker.shown().left(3), QStringLiteral("ＡＢＣ"));
    EXPECT_EQ(ticker.shown().right(1), QString(QChar(0x3000)));
    // pscroloop 2 is the second half of the message, in which the text leaves the field.
    EXPECT_EQ(ticker.pscroloop, 2);
    ticker.tick(fetch);
    EXPECT_FALSE(ticker.rightAligned());
    EXPECT_EQ(ticker.shown().size(), 50) << "the first scroll tick shows it whole";
    // Tick 51 shows 50 characters and each later tick one less, so tick 52 shows 49 and tick 100
    // shows 50 - 49 = 1.
    for (int n = 52; n <= 100; ++n) ticker.tick(fetch);
    EXPECT_EQ(ticker.shown(), QString(QChar(0x3000))) << "the last shows only the last character";
    // pscroget is back at 1 when the message has run out, and the next tick, number 101, fetches
    // again.
    EXPECT_EQ(ticker.pscroget, 1);
    EXPECT_EQ(fetches, 1) << "one message takes 2 x L ticks";
    ticker.tick(fetch);
    // This second request finds no row, since the callback knows only order 1.
    EXPECT_EQ(fetches, 2);
}

TEST(TickerState, FullWidthConversionAndTheFieldWidthOfChineseText) {
    // The blank does not follow the fixed offset of the other characters: it becomes U+3000. Text
    // that is already wide passes through unchanged.
    EXPECT_EQ(fullWidth(QStringLiteral("a Z~!")), QStringLiteral("ａ　Ｚ～！"));
    EXPECT_EQ(fullWidth(QStringLiteral("公告")), QStringLiteral("公告"));
    TickerState ticker;
    const QString chinese = QString(25, QChar(0x516C));  // 25 double-byte characters fill the field
    // 25 ticks reveal the text completely, with no blanks added. The width is counted on the text
    // before conversion: 25 x 2 = 50 fills the field, whereas three Latin letters are filled up to
    // 50 characters.
    for (int n = 0; n < 25; ++n) ticker.tick([&](int order) -> std::optional<QString> {
        return order == 1 ? std::optional<QString>(chinese) : std::nullopt;
    });
    EXPECT_EQ(ticker.shown(), chinese);
    // The second half starts after 25 ticks here, so this message takes 2 x 25 = 50 ticks instead
    // of 100.
    EXPECT_EQ(ticker.pscroloop, 2) << "L is 25";
}

TEST(HomeCalendar, DayBlocksWithWeekendsInRed) {
    // The day is padded with a blank and the month with a zero: 5 May gives " 5" and "2024 /05".
    struct Case {
        int y, m, d;
        const char* day;
        const char* yearMonth;
        const char* weekday;
        bool weekend;
    };
    const Case cases[] = {
        {2024, 5, 5, " 5", "2024 /05", "星 期 日", true},
        {2024, 5, 10, "10", "2024 /05", "星 期 五", false},
        {2024, 5, 11, "11", "2024 /05", "星 期 六", true},
        {2024, 12, 2, " 2", "2024 /12", "星 期 一", false},
    };
    for (const Case& c : cases) {
        // make returns an optional that is read without a check, so the table may hold only real
        // dates.
        const DayBlock block = dayBlock(*text::Date::make(c.y, c.m, c.d));
        EXPECT_EQ(block.day, QString::fromLatin1(c.day));
        EXPECT_EQ(block.yearMonth, QString::fromLatin1(c.yearMonth));
        // The weekday is Chinese text in UTF-8 and would be garbled by fromLatin1, which is enough
        // for the digits above.
        EXPECT_EQ(block.weekday, QString::fromUtf8(c.weekday));
        EXPECT_EQ(block.weekend, c.weekend) << c.d;
    }
}

// Starts each test with all 500 marks of the unnamed set at "0", so a test turns on just the
// settings it needs.
class SideRulesTest : public testing::ShellFixture {
protected:
    SideRulesTest() {
        state.marks.declare();
        state.marks.normalise();
        state.marks.setString(QString(), QString(500, QLatin1Char('0')));
    }
    host::ScriptedProgramLauncher launcher;
};

TEST_F(SideRulesTest, LaunchersStartInTheirFolderAndTellAMissingProgram) {
    const QString own = QDir::currentPath();
    const QString folder = dir.path() + QStringLiteral("/telma");
    ASSERT_TRUE(QDir().mkpath(folder));
    // An empty file is enough: launchSibling looks whether the program exists, and the scripted
    // launcher only records the call.
    QFile program(folder + QStringLiteral("/telma.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // Paths are stored with backslashes, and launchSibling has to turn them back: the recorded
    // call shows the folder with slashes again.
    const QString stored = QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\'));

    EXPECT_EQ(launchSibling({stored, stored + QStringLiteral("\\telma.exe")}, launcher, msg), LaunchResult::Started);
    ASSERT_EQ(launcher.calls().size(), 1u);
    EXPECT_EQ(launcher.calls()[0].program, folder + QStringLiteral("/telma.exe"));
    EXPECT_EQ(launcher.calls()[0].folder, folder);

    messages.expect(QLatin1Char('W'), QStringLiteral("^路徑未設定或系統未安裝!$"), 1);
    // The folder exists but voska.exe does not, which gives the message and no call to the
    // launcher.
    EXPECT_EQ(launchSibling({stored, stored + QStringLiteral("\\voska.exe")}, launcher, msg), LaunchResult::Missing);
    // A blank program or an empty folder counts as not set up: no message and no call.
    EXPECT_EQ(launchSibling({stored, QStringLiteral("  ")}, launcher, msg), LaunchResult::Nothing);
    EXPECT_EQ(launchSibling({QString(), stored + QStringLiteral("\\telma.exe")}, launcher, msg), LaunchResult::Nothing);
    launcher.setStartSucceeds(false);
    messages.expect(QLatin1Char('W'), QStringLiteral("^無法執行!$"), 1);
    EXPECT_EQ(launchSibling({stored, stored + QStringLiteral("\\telma.exe")}, launcher, msg), LaunchResult::Failed);
    // Only the started and the failed launch reached the launcher; the Missing and Nothing results
    // end before it.
    EXPECT_EQ(launcher.calls().size(), 2u);
    EXPECT_EQ(QDir::currentPath(), own);
    messages.verifyAllConsumed();
    EXPECT_EQ(siblingDefaults()[0].program, QStringLiteral("\\kvsys\\telma\\telma.exe"));
    EXPECT_EQ(siblingDefaults()[5].folder, QStringLiteral("\\kvsys\\lopri"));
}

TEST_F(SideRulesTest, CustomPicturesComeFromTheFolderAndNamesOfTheSettings) {
    const QString zero = QStringLiteral("0");
    // The settings are fields of fixed width: 40 characters for the folder from position 1, then
    // ten for each name from 41. The values are padded to that width, and the padding must not
    // show up in the path.
    state.marks.setMark(zero, 1, QStringLiteral("D:\\PIC").leftJustified(40));
    state.marks.setMark(zero, 41, QStringLiteral("logo.jpg").leftJustified(10));
    state.marks.setMark(zero, 51, QString(10, QLatin1Char(' ')));
    state.marks.setMark(zero, 71, QStringLiteral("wide.png").leftJustified(10));
    // All names are already set here, so the empty result comes from mark 115 alone.
    EXPECT_TRUE(customPicturePath(state, HomePicture::Logo).isEmpty()) << "mark 115 is not 1";
    state.marks.setMark(QString(), 115, QStringLiteral("1"));
    // Folder and name are joined with a slash, and the stored backslash is turned into one as
    // well.
    EXPECT_EQ(customPicturePath(state, HomePicture::Logo), QStringLiteral("D:/PIC/logo.jpg"));
    EXPECT_EQ(customPicturePath(state, HomePicture::Banner), QStringLiteral("D:/PIC/wide.png"));
    EXPECT_TRUE(customPicturePath(state, HomePicture::Title).isEmpty()) << "a blank name keeps the shipped picture";
    state.marks.setMark(zero, 1, QString(40, QLatin1Char(' ')));
    // With a blank folder the name is looked up in the working folder.
    EXPECT_EQ(customPicturePath(state, HomePicture::Logo), dir.path() + QStringLiteral("/logo.jpg"));

    // Leading blanks do not count in the comparison; a different name gives the other caption.
    EXPECT_EQ(designerCaption(QStringLiteral("  寇梵科技有限公司")), QStringLiteral("設計:"));
    EXPECT_EQ(designerCaption(QStringLiteral("大同資訊")), QStringLiteral("公司:"));
}

TEST_F(SideRulesTest, WebAndMailLinksTellTheirFailures) {
    messages.expect(QLatin1Char('W'), QStringLiteral("^尚未設定網址$"), 1);
    // The empty address is answered before an opener is looked for, so its own message comes
    // although no opener is registered yet.
    EXPECT_FALSE(openWebAddress(QString(), &launcher, msg)) << "an empty address is no network fault";
    messages.expect(QLatin1Char('W'), QStringLiteral("^網路無法連接或網路未設定完成,請洽硬體管理人員$"), 1);
    EXPECT_FALSE(openWebAddress(QStringLiteral("https://example.org"), &launcher, msg)) << "no opener";
    launcher.addProgram(QStringLiteral("xdg-open"), QStringLiteral("/usr/bin/xdg-open"));
    EXPECT_TRUE(openWebAddress(QStringLiteral("https://example.org"), &launcher, msg));
    // The address is passed on unchanged as a single argument.
    EXPECT_EQ(launcher.calls().back().arguments, QStringList{QStringLiteral("https://example.org")});
    // An opener that starts and finds no browser: its error is the network message.
    launcher.queueWatched({true, 3, QStringLiteral("xdg-open: no method available for opening 'https://example.org'"), false});
    messages.expect(QLatin1Char('W'), QStringLiteral("^網路無法連接或網路未設定完成,請洽硬體管理人員$"), 1);
    EXPECT_FALSE(openWebAddress(QStringLiteral("https://example.org"), &launcher, msg)) << "no browser";

    messages.expect(QLatin1Char('W'), QStringLiteral("^尚未設定電子郵件信箱$"), 1);
    EXPECT_FALSE(mailTo(QString(), state, msg, services, &launcher, nullptr));
    // A mail handler that starts and cannot open the message.
    launcher.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    launcher.queueWatched({true, 3, QStringLiteral("xdg-email: no method available for opening 'mailto:'"), false});
    messages.expect(QLatin1Char('W'), QStringLiteral("^電子郵件服務程式未安裝完整,請洽硬體資訊人員$"), 1);
    EXPECT_FALSE(mailTo(QStringLiteral("kim@example.com"), state, msg, services, &launcher, nullptr));
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::shell::home
