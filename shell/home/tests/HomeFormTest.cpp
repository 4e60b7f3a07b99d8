// The home form, headless: the tab strip, the zones of the flow panels through the
// rights, the bulletin board and its full texts, the ticker over the table, the calendar
// and the side functions.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell/home/ClickLabel.h"
#include "shell/home/FlowDiagram.h"
#include "shell/home/HomeZones.h"
#include "shell/home/HotZone.h"
#include "shell/home/fmenu.h"
#include "shell/home/tests/HomeFixture.h"

namespace orlex::shell::home::testing {
namespace {

// Drives a real home form with simulated clicks and keys and checks what it shows and what it asks
// for. open() binds the form's links to `opened` and `exits`, starts the form, shows it and hands
// its ownership to the test. Rows, script files, picture settings and the clock are set before
// open(), while the rights are changed on an open form and count from the next click. The ticker
// tests stop the timer and tick by hand, so the number of ticks is exact.
class HomeFormTest : public HomeFixture {
protected:
    std::unique_ptr<fmenu> open() {
        HomeLinks links;
        // A form opened without a pair is recorded as "keeper()", one with a pair as "asset(1,1)",
        // so one string shows both the form and the way it was opened.
        links.openForm = [this](const QString& form, std::optional<std::pair<int, int>> pair) {
            opened << form + (pair ? QStringLiteral("(%1,%2)").arg(pair->first).arg(pair->second) : QStringLiteral("()"));
        };
        links.exitRun = [this] { ++exits; };
        links.operatingSystem = QStringLiteral("DEBIAN 12");
        auto form = std::make_unique<fmenu>(environment, std::move(links));
        form->start();
        FormDriver::showActive(form->form1());
        return form;
    }
    QStringList opened;
    int exits = 0;
};

TEST_F(HomeFormTest, TabsShowExactlyOnePanelAndMarkThePressedCaptionYellow) {
    auto home = open();
    // isVisibleTo asks about visibility relative to the form, so the result does not depend on the
    // window itself being on a screen.
    const auto visible = [&] {
        QList<int> shown;
        for (int n = 0; n < fmenu::kPanels; ++n)
            if (home->panel(n)->isVisibleTo(home->form1())) shown << n;
        return shown;
    };
    EXPECT_EQ(visible(), QList<int>{0});
    EXPECT_EQ(home->tab(0)->text(), QStringLiteral("首     頁"));
    // Panel 0 comes last so that it is also reached by a click and not only as the panel shown at
    // the start.
    for (int n : {2, 1, 3, 0}) {
        FormDriver::click(home->tab(n));
        EXPECT_EQ(visible(), QList<int>{n});
        // All captions are checked after each click, because the one pressed before must turn
        // black again.
        for (int m = 0; m < fmenu::kPanels; ++m)
            EXPECT_EQ(home->tab(m)->textColour(), m == n ? QColor(255, 222, 40) : QColor(Qt::black)) << n << m;
    }
}

TEST_F(HomeFormTest, ZonesOpenTheirFormsInTableOrderUnderTheZoneRights) {
    auto home = open();
    // Flow panel p belongs to tab p + 1, since tab 0 is the first page: tab(1) is clicked below
    // before a zone of flow(0).
    for (int p = 0; p < 3; ++p) {
        const FlowPanelDef& def = flowPanels()[size_t(p)];
        ASSERT_EQ(home->flow(p)->zones().size(), qsizetype(def.zones.size()));
        for (size_t n = 0; n < def.zones.size(); ++n) {
            // Zone n of the form must be entry n of the table; the fixed indexes further down,
            // such as 5 for asset and 6 for desset, rely on this.
            HotZone* zone = home->flow(p)->zones()[qsizetype(n)];
            EXPECT_EQ(zone->form(), QString::fromLatin1(def.zones[n].form));
            EXPECT_EQ(zone->toolTip(), QString::fromUtf8(def.zones[n].function));
            EXPECT_EQ(zone->cursor().shape(), Qt::PointingHandCursor);
        }
    }
    FormDriver::click(home->tab(1));
    FormDriver::click(home->flow(0)->zones()[0]);
    FormDriver::click(home->tab(2));
    // Entry 4 of the second table is assetin. A focused zone must open on Return just as on a
    // click.
    home->flow(1)->zones()[4]->setFocus(Qt::TabFocusReason);
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, home->flow(1)->zones()[4]);
    // Mark 40 is still "0" here, so both forms open without a pair.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("keeper()"), QStringLiteral("assetin()")}));

    // From here the rights count. Cell (1,1) begins with "1" and opens asset; cell (1,2) begins
    // with "0" and refuses desset, although its other nine characters are "1".
    setMark(40, QStringLiteral("1"));
    state._xur.setCell(1, 1, QStringLiteral("1000000000"));
    state._xur.setCell(1, 2, QStringLiteral("0111111111"));
    FormDriver::click(home->flow(1)->zones()[5]);  // asset
    messages.expect(QLatin1Char('S'), QStringLiteral("^使用權限不足,不可使用此功能$"), 1);
    FormDriver::click(home->flow(1)->zones()[6]);  // desset
    FormDriver::click(home->tab(3));
    FormDriver::click(home->flow(2)->zones()[0]);  // asset on the amortisation panel: the same cell
    // mid(2) skips the two entries recorded before the rights were switched on. Three clicks leave
    // two new entries, because the refused desset records nothing.
    EXPECT_EQ(opened.mid(2), (QStringList{QStringLiteral("asset(1,1)"), QStringLiteral("asset(1,1)")}));
    messages.verifyAllConsumed();

    FormDriver::click(home->exitZone(1));
    FormDriver::click(home->exitZone(2));
    EXPECT_EQ(exits, 2);
}

TEST_F(HomeFormTest, BoardListsTheFifteenNewestPublishedMessagesAndTheTickerRunsItsOwn) {
    for (int n = 1; n <= 20; ++n) {
        const QByteArray date = QStringLiteral("202401%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1();
        addMessage(n, date.constData(), QStringLiteral("公告%1").arg(n));
    }
    // This row has the latest date of all but pubmark 0, so it would head the board if the board
    // went by date alone.
    addMessage(21, "20240131", QStringLiteral("TICK"), {}, 0, 1, 1);
    auto home = open();
    for (int n = 0; n < 15; ++n) {
        EXPECT_TRUE(home->bulletinLine(n)->isVisibleTo(home->form1())) << n;
        EXPECT_TRUE(home->bulletinDot(n)->isVisibleTo(home->form1())) << n;
        // ppub keeps the number of the message shown on each line.
        EXPECT_EQ(home->ppub[size_t(n)], 20 - n);
        EXPECT_TRUE(home->bulletinLine(n)->text().endsWith(QStringLiteral(" 公告%1").arg(20 - n))) << n;
    }
    // The year is counted from 1911: 2024 - 1911 = 113, so 20240120 reads 113.01.20.
    EXPECT_TRUE(home->bulletinLine(0)->text().startsWith(QStringLiteral("113.01.20"))) << "the session's date format";
    for (int n = 0; n < 15; ++n) EXPECT_FALSE(home->bulletinLine(n)->text().contains(QStringLiteral("TICK")));

    // With the timer running, a tick of its own could come between and reveal a second letter.
    home->tickerTimer()->stop();
    home->tickTicker();
    EXPECT_EQ(home->tickerBox()->text(), QStringLiteral("Ｔ"));
    EXPECT_EQ(home->tickerBox()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(home->tickerBox()->isEnabled());
}

TEST_F(HomeFormTest, TickerShowsTheFirstRowReadOfAnOrderAndNothingWithoutOrderOne) {
    // The ticker starts its cycle at order 1, so a single row with order 2 is never reached.
    addMessage(1, "20240101", QStringLiteral("TWO"), {}, 0, 1, 2);
    {
        auto home = open();
        home->tickerTimer()->stop();
        for (int n = 0; n < 5; ++n) home->tickTicker();
        EXPECT_TRUE(home->tickerBox()->text().isEmpty()) << "no row with order 1";
    }
    // Both rows carry order 1. Three ticks reveal three letters of one text, so the box tells
    // which row was taken: number 2, read first.
    addMessage(2, "20240101", QStringLiteral("XYZ"), {}, 0, 1, 1);
    addMessage(3, "20240102", QStringLiteral("ABC"), {}, 0, 1, 1);
    auto home = open();
    home->tickerTimer()->stop();
    for (int n = 0; n < 3; ++n) home->tickTicker();
    EXPECT_EQ(home->tickerBox()->text(), QStringLiteral("ＸＹＺ"));
}

TEST_F(HomeFormTest, EmptyBoardAndClicksThatFindNoFullText) {
    {
        auto empty = open();
        for (int n = 0; n < 15; ++n) EXPECT_FALSE(empty->bulletinLine(n)->isVisibleTo(empty->form1()));
    }
    addMessage(1, "20240103", QStringLiteral("有全文"), QStringLiteral("第一行\n第二行"));
    addMessage(2, "20240102", QStringLiteral("無全文"), QStringLiteral("   "));
    addMessage(3, "20240101", QStringLiteral("將刪除"), QStringLiteral("不再"));
    auto home = open();
    // One window is expected for three clicks; the full text reaches it as the start value of the
    // request.
    dialogs.expectPick(QStringLiteral("fpubmsg"), QString(), [](const ui::PickRequest& request) {
        EXPECT_EQ(request.startValue, QStringLiteral("第一行\n第二行"));
    });
    FormDriver::click(home->bulletinLine(0));
    FormDriver::click(home->bulletinLine(1));
    // The row goes after the board was filled, so its line still stands. The click on the dot
    // looks the message up again and must stay silent when the row is gone.
    deleteMessage(3);
    FormDriver::click(home->bulletinDot(2));
    dialogs.verifyAllConsumed();
}

TEST_F(HomeFormTest, CalendarMarksWeekendsRed) {
    // Block 0 is the clock's day and block 1 the day after: Sunday the 5th is red and Monday is
    // not; for Friday the 10th it is the other way round.
    clock.set(QDateTime(QDate(2024, 5, 5), QTime(8, 0)));  // a Sunday
    auto sunday = open();
    EXPECT_TRUE(sunday->calendarDay(0).red);
    EXPECT_FALSE(sunday->calendarDay(1).red);
    EXPECT_EQ(sunday->calendarDay(0).yearMonth, QStringLiteral("2024 /05"));
    EXPECT_EQ(sunday->calendarDay(0).day, QStringLiteral(" 5"));
    EXPECT_EQ(sunday->calendarDay(0).weekday, QStringLiteral("星 期 日"));
    clock.set(QDateTime(QDate(2024, 5, 10), QTime(8, 0)));  // a Friday
    auto friday = open();
    EXPECT_FALSE(friday->calendarDay(0).red);
    EXPECT_TRUE(friday->calendarDay(1).red);
    EXPECT_EQ(friday->calendarDay(1).weekday, QStringLiteral("星 期 六"));
}

TEST_F(HomeFormTest, InformationBlockAdjustButtonAndTheDesignerCaption) {
    {
        auto home = open();
        EXPECT_TRUE(home->infoValue(QStringLiteral("帳號")).isEmpty()) << "no login without rights control";
        EXPECT_EQ(home->infoValue(QStringLiteral("時間")), QStringLiteral("09:05:00"));
        EXPECT_EQ(home->infoValue(QStringLiteral("電腦")), QStringLiteral("WS01"));
        EXPECT_EQ(home->infoValue(QStringLiteral("系統")), QStringLiteral("DEBIAN 12"));
        EXPECT_FALSE(home->adjustButton()->isVisibleTo(home->form1()));
        EXPECT_EQ(home->designerCaption(), QStringLiteral("設計:"));
        EXPECT_EQ(home->form1()->findChild<QLabel*>(QStringLiteral("Lbtitle"))->text(), QStringLiteral("測試有限公司"));
    }
    // Both files are put in place before the second open(), because the first form has already
    // started without them.
    touch(QStringLiteral("sysinit.set"));
    writeFile(QStringLiteral("prg/scr_fmenu.js"),
              "Form1.Infobox.Lbmaker.caption = '大同資訊';\nthisformset.pkorvane_url = 'https://example.org';\n");
    auto home = open();
    EXPECT_TRUE(home->adjustButton()->isVisibleTo(home->form1()));
    // The maker name set by the script changes the caption, by the rule of designerCaption.
    EXPECT_EQ(home->designerCaption(), QStringLiteral("公司:"));
    EXPECT_EQ(home->pkorvane_url, QStringLiteral("https://example.org"));
    // The label shows the address the script assigned, so it must be filled after the script has
    // run.
    EXPECT_EQ(home->webLink()->text(), QStringLiteral("網址:https://example.org"));
}

TEST_F(HomeFormTest, FailingAdjustProgramIsToldAndTheStartGoesOn) {
    writeFile(QStringLiteral("prg/scr_fmenu.js"), "Form1.caption = ;\n");
    // The script runs inside open(), so the message has to be expected before it.
    messages.expect(QLatin1Char('W'), QStringLiteral("^調整程式.*scr_fmenu.js有誤,請修正$"), 1);
    auto home = open();
    EXPECT_TRUE(home->panel(0)->isVisibleTo(home->form1()));
    messages.verifyAllConsumed();
}

TEST_F(HomeFormTest, LaunchersLinksAndCustomPictures) {
    const QString own = QDir::currentPath();
    auto home = open();
    // A path that is set but leads to no program gives a message; an empty path, as for launcher 1
    // below, makes the click do nothing. Neither reaches the launcher nor changes the current
    // folder.
    home->siblingProgram(0) = QStringLiteral("\\nowhere\\telma.exe");
    messages.expect(QLatin1Char('W'), QStringLiteral("^路徑未設定或系統未安裝!$"), 1);
    FormDriver::click(home->launcher(0));
    home->siblingProgram(1) = QString();
    FormDriver::click(home->launcher(1));
    EXPECT_EQ(QDir::currentPath(), own);
    EXPECT_TRUE(launcher.calls().empty());

    messages.expect(QLatin1Char('W'), QStringLiteral("^尚未設定網址$"), 1);
    FormDriver::click(home->serviceLink());
    messages.expect(QLatin1Char('W'), QStringLiteral("^尚未設定電子郵件信箱$"), 1);
    FormDriver::click(home->mailLink());
    messages.verifyAllConsumed();

    // Under the name "0", positions 1 to 40 hold the folder and the picture names follow in steps
    // of ten from 41, so picture 2 is at 41 + 2 x 10 = 61. The blank folder falls back to the
    // working folder, and the blanks after face.png are cut.
    setMark(115, QStringLiteral("1"));
    state.marks.setMark(QStringLiteral("0"), 1, QString(40, QLatin1Char(' ')));
    state.marks.setMark(QStringLiteral("0"), 61, QStringLiteral("face.png  "));
    auto custom = open();
    EXPECT_EQ(custom->picturePath(2), dir.path() + QStringLiteral("/face.png"));
}

}  // namespace
}  // namespace orlex::shell::home::testing
