// The table button's display rules as tables of cases, and the repaint of a merge
// head's members after its order form.
#include <gtest/gtest.h>

#include "pos/core/TableDisplay.h"
#include "pos/tests/TableHostFixture.h"

namespace orlex::pos {
namespace {

// Dereferences the parse result without a check, so pass only literals that are valid decimals.
text::Decimal dec(const char* t) { return *text::Decimal::parse(t); }

TEST(TableDisplayRules, ColoursByStatus) {
    // Four different small numbers, so that a result tells which colour was picked; 9 in the cases
    // is the table's own colour.
    const TableColours c{1, 2, 3, 4};
    // A table waiting for checkout is where the two functions part: statusColour gives the colour
    // of use, 2, and splitColour the table's own, 9. With no status the own colour counts only
    // when positive; 0 and -5 fall back to the empty colour, 4.
    struct Case {
        const char* status;
        long tbcolor;
        int colour, split;
    } cases[] = {{"保留中", 9, 1, 1}, {"用餐中", 9, 2, 2}, {"待結帳", 9, 2, 9}, {"已結帳", 9, 3, 3},
                 {"", 9, 9, 9},       {"", 0, 4, 4},       {"", -5, 4, 4}};
    for (const Case& k : cases) {
        EXPECT_EQ(statusColour(c, QString::fromUtf8(k.status), k.tbcolor), k.colour) << k.status << k.tbcolor;
        EXPECT_EQ(splitColour(c, QString::fromUtf8(k.status), k.tbcolor), k.split) << k.status << k.tbcolor;
    }
}

TEST(TableDisplayRules, AmountAndPeopleText) {
    TableDisplaySettings s;
    // A percentage added while the bill is open: 100 shows as 110 for a table waiting for
    // checkout, but stays 100 once paid. An amount of zero drops the money part altogether.
    s.surcharge = 10;
    s.showAmount = true;
    EXPECT_EQ(peopleText(s, 4, kPaid, 100), QStringLiteral("4人$100"));
    EXPECT_EQ(peopleText(s, 4, kAwaitingCheckout, 100), QStringLiteral("4人$110"));
    EXPECT_EQ(peopleText(s, 4, kDining, 0), QStringLiteral("4人"));
    s.amountDecimals = 1;
    // 10.06 plus 10 % is 11.066, shown as 11.1 with one decimal.
    EXPECT_EQ(peopleText(s, 2, kDining, dec("10.06")), QStringLiteral("2人$11.1"));
    s.showAmount = false;
    EXPECT_EQ(peopleText(s, 4, kDining, 100), QStringLiteral("4人"));
}

TEST(TableDisplayRules, TimeBarAndLights) {
    TableDisplaySettings s;
    s.firstWarn = dec("0.8");
    // The full bar is 100 wide, so width reads as a percentage. From 12:00 to 13:12 is 72 of 90
    // minutes, exactly 0.8, and a light needs more than its threshold; one minute later 73 / 90
    // gives 0.8111 and width 81. The bar is not capped: 135 of 90 minutes is 150 wide.
    struct Case {
        const char* start;
        QTime now;
        int usetime;
        const char* second;  // second threshold as a fraction
        const char* fraction;
        int width;
        bool first, secondLight;
    } cases[] = {
        {"12:00", QTime(13, 12), 90, "0", "0.8", 80, false, false},   // exactly 80 %: no light
        {"12:00", QTime(13, 13), 90, "0", "0.8111", 81, true, false},  // above it
        {"12:00", QTime(14, 15), 90, "0", "1.5", 150, true, false},    // no second threshold: never
        {"12:00", QTime(14, 15), 90, "0.9", "1.5", 150, true, true},
        {"23:30", QTime(0, 30), 60, "0", "1", 100, true, false},       // begun the day before: 60 minutes
        {"12:03", QTime(12, 0), 90, "0.9", "0", 0, false, false},      // another station's clock ahead: a new meal
    };
    for (const Case& k : cases) {
        s.secondWarn = dec(k.second);
        const auto bar = timeBar(s, QString::fromLatin1(k.start), k.now, k.usetime, 100);
        ASSERT_TRUE(bar) << k.start;
        EXPECT_EQ(bar->fraction, dec(k.fraction)) << k.start << " " << k.now.toString().toStdString();
        EXPECT_EQ(bar->width, k.width);
        EXPECT_EQ(bar->firstLight, k.first);
        EXPECT_EQ(bar->secondLight, k.secondLight);
    }
    EXPECT_EQ(elapsedMinutes(QTime(23, 30), QTime(0, 30)), 60);
    // A start less than five minutes ahead is now; five or more, the day before.
    EXPECT_EQ(elapsedMinutes(QTime(12, 4), QTime(12, 0, 1)), 0);
    // Five minutes ahead is taken as yesterday's start: -5 + 1440 = 1435 minutes.
    EXPECT_EQ(elapsedMinutes(QTime(12, 5), QTime(12, 0)), 1435);
    // Without a start time or with a planned time of zero there is no bar at all, which differs
    // from a bar of width 0.
    EXPECT_FALSE(timeBar(s, QString(), QTime(12, 0), 90, 100));
    EXPECT_FALSE(timeBar(s, QStringLiteral("12:00"), QTime(13, 0), 0, 100));
}

TEST(TableDisplayRules, CaptionFont) {
    // A part counts only when a comma closes it. "Arial,14" therefore gives a name but no size,
    // the trailing comma in ",16," makes the 16 count, and "Arial" alone gives neither. An empty
    // name is reported as absent, not as an empty string.
    struct Case {
        const char* text;
        std::optional<QString> name;
        std::optional<int> size;
    } cases[] = {{"Arial,14", QStringLiteral("Arial"), std::nullopt},
                 {"Arial,14,B", QStringLiteral("Arial"), 14},
                 {",16,", std::nullopt, 16},
                 {"Arial", std::nullopt, std::nullopt}};
    for (const Case& k : cases) {
        const CaptionFont f = captionFont(QString::fromLatin1(k.text));
        EXPECT_EQ(f.name, k.name) << k.text;
        EXPECT_EQ(f.size, k.size) << k.text;
    }
}

TEST(TableDisplayRules, LiteTexts) {
    EXPECT_EQ(litePeopleText(0, 0, 0), QStringLiteral("0人"));
    EXPECT_EQ(litePeopleText(4, 850, 0), QStringLiteral("4人$850"));
    EXPECT_EQ(liteStatus(true, true), QStringLiteral("Dine In"));
    EXPECT_EQ(liteStatus(false, false), QString());
    const TableColours c{1, 2, 3, 4};
    // An occupied table ignores its own colour, 7; a free one shows it, and with 0 it falls back
    // to the empty colour, 4.
    EXPECT_EQ(liteColour(c, true, 7), 2);
    EXPECT_EQ(liteColour(c, false, 7), 7);
    EXPECT_EQ(liteColour(c, false, 0), 4);
}

}  // namespace

namespace testing {
namespace {

using TableMergeDisplay = TableHostFixture;

// A merged head waiting for checkout paints its members on their own shapes.
TEST_P(TableMergeDisplay, AHeadWaitingForCheckoutPaintsItsMembers) {
    // Members name their head in btableno; the head leaves that field alone. All three rows are
    // written before open(), so the plan is drawn with the group in place.
    setTable("A", 1, {set("tablebind", 1)});
    setTable("A", 2, {set("tablebind", 1), set("btableno", "A01")});
    setTable("A", 3, {set("tablebind", 1), set("btableno", "A01")});
    setMark("7", 340, QStringLiteral("1"));
    open();
    // The scripted form writes row 1 only. Whatever rows 2 and 3 show afterwards was carried over
    // by the click on the head.
    orderFormWrites(1, {set("nowcond", "待結帳"), set("intime", "11:15"), set("inpeople", 6), set("tamount", 900),
                        set("prncond", 1)});
    EXPECT_TRUE(click(1));
    for (long member : {2L, 3L}) {
        const db::Record r = row(member);
        EXPECT_EQ(rowText(r, "nowcond"), kAwaitingCheckout);
        EXPECT_EQ(rowNumber(r, "tamount"), text::Decimal(900));
        tablebtn* b = button(member);
        EXPECT_EQ(b->tableColour(), host_->colours().use);
        EXPECT_EQ(b->tbinpno->text(), QStringLiteral("6人$900"));
        EXPECT_EQ(b->timebar->width(), button(1)->timebar->width());  // the head's width
        EXPECT_FALSE(b->prnlight->isHidden());
        EXPECT_TRUE(b->notelight->isHidden());  // 45 of 90 minutes
    }
    // 11:15 to the fixture's 12:00 is 45 minutes of 90, and the button is 140 wide.
    EXPECT_EQ(button(1)->timebar->width(), 70);  // half of 140
    // Table 4 is outside the group and must keep the colour of an empty table.
    EXPECT_EQ(button(4)->tableColour(), host_->colours().empty);
}

// Runs the suite once on the local container (false) and once on the server tables (true).
INSTANTIATE_TEST_SUITE_P(Sources, TableMergeDisplay, ::testing::Values(false, true), sourceName);

}  // namespace
}  // namespace testing
}  // namespace orlex::pos
