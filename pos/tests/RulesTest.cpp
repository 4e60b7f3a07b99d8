// The rules of the panels without windows: the paging rule, button styles and
// captions, option keys and memos.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Containers.h"

#include "pos/core/ButtonStyle.h"
#include "pos/core/OptionKeys.h"
#include "pos/core/PagingRule.h"
#include "pos/testing/fixture/PosCatalogue.h"

using namespace orlex;
using namespace orlex::pos;

// Pins the paging arithmetic by its results: a page shows one row fewer than it has slots, and
// page numbers start at 1. The later cuts rely on the same rule as the counts, so the two must
// change together.
TEST(PagingRule, PageCountsAndCuts) {
    struct Case { long rows; int slots; long pages; };
    // With 10 slots a page takes 9 rows: 9 rows fit on one page, the tenth opens a second, and 30
    // need four (9 + 9 + 9 + 3). Two slots leave one row a page, so 3 rows make 3 pages. One slot
    // leaves no room for rows, and the count is 0 rather than a division by zero.
    for (const Case& c : {Case{9, 10, 1}, Case{10, 10, 2}, Case{30, 10, 4}, Case{0, 10, 0}, Case{3, 2, 3}, Case{5, 1, 0}}) {
        EXPECT_EQ(pageCount(c.rows, c.slots), c.pages) << c.rows << " rows, " << c.slots << " slots";
    }
    std::vector<db::Record> rows(30);
    // Each row carries its 1-based position, so the first value of a cut shows where it began:
    // page 2 starts at 9 + 1 = 10, page 4 at 27 + 1 = 28.
    for (int i = 0; i < 30; ++i) rows[std::size_t(i)].set("n", db::Value::numeric(i + 1));
    // An empty cut gives -1, a number none of the rows holds.
    auto first = [](const std::vector<db::Record>& r) { return r.empty() ? -1 : int(r.front().get("n").number().toLongLong()); };
    EXPECT_EQ(first(cutPage(rows, 10, 2)), 10);
    EXPECT_EQ(cutPage(rows, 10, 2).size(), 9u);
    EXPECT_EQ(first(cutPage(rows, 10, 4)), 28);
    EXPECT_EQ(cutPage(rows, 10, 4).size(), 3u);
    EXPECT_TRUE(cutPage(rows, 10, 5).empty());  // beyond the rows
    EXPECT_TRUE(cutPage(rows, 10, 0).empty());
    // Paging stops at both ends instead of wrapping round: next on the last page stays there, and
    // so does back on page 1.
    EXPECT_EQ(pageAfterNext(4, 4), 4);
    EXPECT_EQ(pageAfterNext(3, 4), 4);
    EXPECT_EQ(pageAfterBack(1), 1);
    EXPECT_EQ(pageAfterBack(5), 4);
}

TEST(ButtonStyle, FontStrings) {
    struct Case { const char* font; const char* name; int size; };
    const Case cases[] = {
        {"Arial", "Default", 12},      // no comma: unchanged
        {"Arial,14,", "Arial", 14},
        {"Arial,", "Arial", 12},       // a name without size keeps the size
        {"Arial,x,", "Arial", 12},
        {"Arial,0,", "Arial", 12},
        {" Serif , 16 ,", "Serif", 16},
        {",14,", "Default", 12},       // no name: unchanged
    };
    for (const Case& c : cases) {
        // Every case starts from the same known style, so a part the string leaves out or gives
        // badly shows up as "Default" or 12.
        SlotStyle style{0, 0, QStringLiteral("Default"), 12};
        applyFontString(QString::fromUtf8(c.font), style);
        EXPECT_EQ(style.fontName.toStdString(), c.name) << c.font;
        EXPECT_EQ(style.fontSize, c.size) << c.font;
    }
}

TEST(ButtonStyle, CatalogueColoursOnlyUnderTheMark) {
    PosEnvironment env;
    db::Record kind, goods;
    kind.set("tskcolor", db::Value::numeric(255));
    kind.set("tskbcolor", db::Value::numeric(65280));
    kind.set("tskfont", db::Value::character("Serif,16,"));
    goods.set("tsgcolor", db::Value::numeric(0));
    goods.set("tsgfont", db::Value::character(""));
    // The mark is not set yet, so the kind's 255 and its Serif font must have no effect here.
    SlotStyle plain = slotStyle(env, SlotKind::Goods, goods, kind);
    EXPECT_EQ(plain.foreColor, 0);
    EXPECT_EQ(plain.backColor, env.lnTgbtn_default_color);
    EXPECT_EQ(plain.fontName, env.lcFont_Default_name);

    env.lcFont_Default_mark = QStringLiteral("1");
    // A goods row without colour or font takes the kind's caption colour and font, never its back colour.
    SlotStyle fromKind = slotStyle(env, SlotKind::Goods, goods, kind);
    // Zero in tsgcolor and an empty tsgfont both count as not given, which is why the lookup goes
    // on to the kind.
    EXPECT_EQ(fromKind.foreColor, 255);
    EXPECT_EQ(fromKind.backColor, env.lnTgbtn_default_color);
    EXPECT_EQ(fromKind.fontName, QStringLiteral("Serif"));
    EXPECT_EQ(fromKind.fontSize, 16);
    goods.set("tsgcolor", db::Value::numeric(16711680));
    goods.set("tsgbcolor", db::Value::numeric(8421504));
    goods.set("tsgfont", db::Value::character("Courier,10,"));
    // Once the goods row has its own values they win over the kind's, the back colour included.
    SlotStyle own = slotStyle(env, SlotKind::Goods, goods, kind);
    EXPECT_EQ(own.foreColor, 16711680);
    EXPECT_EQ(own.backColor, 8421504);
    EXPECT_EQ(own.fontName, QStringLiteral("Courier"));
    // A kind with nothing of its own takes the default font string.
    env.lcFont_Default_String = QStringLiteral("Mono,20,");
    // An empty record stands for a kind with no fields set. Its back colour default is a different
    // one from that of goods.
    SlotStyle bare = slotStyle(env, SlotKind::Kind, db::Record());
    EXPECT_EQ(bare.fontName, QStringLiteral("Mono"));
    EXPECT_EQ(bare.backColor, env.lnTkbtn_default_color);
}

TEST(ButtonStyle, Captions) {
    PosEnvironment env;
    env.host.marks.normalise();
    EXPECT_EQ(priceCaption(env, 120), QStringLiteral("NT$120"));
    EXPECT_EQ(priceCaption(env, 0), QString());
    env.cPridec = QStringLiteral("2");
    // 1205 scaled by 1 is 120.5; cPridec "2" pads it to two decimals. The setting stays in env, so
    // the later price captions show decimals too.
    EXPECT_EQ(priceCaption(env, text::Decimal::fromScaled(1205, 1)), QStringLiteral("NT$120.50"));
    env.host.marks.setMark(QStringLiteral("0"), 92, QStringLiteral("US "));
    EXPECT_EQ(priceCaption(env, 5), QStringLiteral("NT$5.00"));  // the symbol needs mark0 95 "!"
    env.host.marks.setMark(QStringLiteral("0"), 95, QStringLiteral("!"));
    // The blank at the end of "US " does not reach the caption.
    EXPECT_EQ(priceCaption(env, 5), QStringLiteral("US$5.00"));
    // An add-on follows the same decimals but carries a plus sign in place of the currency, while
    // a quantity ignores cPridec. Zero gives an empty caption in all three functions.
    EXPECT_EQ(addOnCaption(env, 5), QStringLiteral("+5.00"));
    EXPECT_EQ(addOnCaption(env, 0), QString());
    EXPECT_EQ(quantityNote(env, 3), QStringLiteral("X3"));
    EXPECT_EQ(quantityNote(env, 0), QString());
}

TEST(OptionKeys, KeysAndMemoElements) {
    // The key has fixed widths: the group padded on the right to 20, then the serial padded on the
    // left to 10, so "S1" and 7 make 30 characters.
    const QString key = optionKey(QStringLiteral("S1"), 7);
    EXPECT_EQ(key, QStringLiteral("S1") + QString(18, QLatin1Char(' ')) + QString(9, QLatin1Char(' ')) + QStringLiteral("7"));
    // Widths count Big5 bytes: a Chinese group number takes two of the 20.
    EXPECT_EQ(optionKey(QStringLiteral("甜"), 1), QStringLiteral("甜") + QString(18, QLatin1Char(' ')) + serialText(1));
    // A memo element is a comma, the key and a quantity five wide. The second element's quantity
    // is left blank, which must read as 0.
    QString memo = QLatin1Char(',') + key + QStringLiteral("    3") + QLatin1Char(',') + optionKey(QStringLiteral("P"), 2) + QStringLiteral("     ");
    EXPECT_TRUE(memoHolds(memo, key));
    // A blank key is never held, although a plain substring search would find it in a blank memo.
    EXPECT_FALSE(memoHolds(QStringLiteral("  "), QStringLiteral(" ")));
    EXPECT_EQ(elementQuantity(memo, key), text::Decimal(3));
    EXPECT_EQ(elementQuantity(memo, optionKey(QStringLiteral("P"), 2)), text::Decimal(0));
    // The new quantity replaces the 3 rather than adding to it, and the changed memo comes back as
    // the result.
    memo = withQuantity(memo, key, 12);
    EXPECT_EQ(elementQuantity(memo, key), text::Decimal(12));
    memo = withoutElement(memo, key);
    EXPECT_FALSE(memo.contains(key));
    // Removing an element takes its own leading comma with it, so the next one still starts with
    // exactly one.
    EXPECT_TRUE(memo.startsWith(QLatin1Char(',') + optionKey(QStringLiteral("P"), 2)));
}

// The catalogue belongs to the point-of-sale host: none of the program's containers
// holds one of its tables.
TEST(PosBoundary, TheProgramsContainersHoldNoCatalogueTable) {
    std::vector<std::string> catalogue;
    // Names are lowered on both sides, so a difference in case alone cannot hide a shared table.
    for (const db::TableDef& t : pos::testing::PosCatalogue::tables()) catalogue.push_back(db::lowerName(t.name));
    // The containers are listed by hand: a further one is checked only once it is added here.
    for (const db::ContainerDef& container : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
        for (const db::TableDef& t : container.tables) {
            EXPECT_EQ(std::find(catalogue.begin(), catalogue.end(), db::lowerName(t.name)), catalogue.end())
                << container.name << "." << t.name;
        }
    }
}
