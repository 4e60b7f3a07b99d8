// The asset card driven by keys: numbering at New and Save under the modes, the field
// rules of category, classification, costs and user fields.
#include "register/tests/AssetCardFixture.h"

#include <functional>

#include "framework/GatedButton.h"
#include "framework/editing/cmdmenu.h"

namespace orlex::assets {
namespace {

using testing::FormDriver;

// Begins with no assets, only the fixture's categories, classifications and accounts, so row
// counts reflect what a test itself adds.
class AssetCardTest : public testing::AssetCardFixture {};

// Follows one number from preview to storage: New shows it, nothing is counted until Save, and
// Save writes both the asset and its counter.
TEST_F(AssetCardTest, ModeSixNumbersAtNewAndTakesAtSave) {
    setMark(300, QStringLiteral("6"));
    auto card = open();
    // Quitting the prompt drops the new card: no row, no counter.
    answerPrompt(QString(), false);
    FormDriver::click(card->Cmdmenu1->newbtn);
    // In these tests state 2 is browsing, 1 is New and 3 is Edit. Quitting the prompt has to lead
    // back to 2.
    EXPECT_EQ(card->pCondflag(), 2);
    EXPECT_EQ(count("SELECT count(*) FROM asset"), 0);

    answerPrompt(QStringLiteral("C1"));
    FormDriver::click(card->Cmdmenu1->newbtn);
    ASSERT_EQ(card->pCondflag(), 1);
    // The number is the classification code C1 followed by the four-digit sequence 0001.
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("C10001"));
    EXPECT_TRUE(card->Fgetkey1->Text1->isReadOnly());
    EXPECT_EQ(card->Asfixno->Text1->text().trimmed(), QStringLiteral("C1"));
    EXPECT_EQ(card->Tradeqty->Text1->text().trimmed(), QStringLiteral("1"));
    EXPECT_TRUE(card->Getkey1->Text1->text().trimmed().isEmpty()) << "mode 6 leaves the name blank";
    EXPECT_EQ(count("SELECT count(*) FROM asfseqno1"), 0) << "a preview stores nothing";
    typeInto(card->Getkey1->Text1, QStringLiteral("筆電一號"));
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(card->pCondflag(), 2);
    EXPECT_EQ(stored("SELECT astname FROM asset WHERE astno = 'C10001'"), QStringLiteral("筆電一號"));
    // The counter keeps the sequence alone, without the code in front and with its leading zeros.
    EXPECT_EQ(stored("SELECT seqno FROM asfseqno1 WHERE asfixno = 'C1'"), QStringLiteral("0001"));
    messages.verifyAllConsumed();
}

TEST_F(AssetCardTest, CategoryModesNameAndRenumberUnderTheConfirmedCategory) {
    setMark(300, QStringLiteral("4"));
    state.marks.setMark(QStringLiteral("2"), 54, QStringLiteral("1"));
    auto card = open();
    answerPrompt(QStringLiteral("K1"));
    FormDriver::click(card->Cmdmenu1->newbtn);
    ASSERT_EQ(card->pCondflag(), 1);
    // Here the sequence has five digits: category K1 and 00001 give K100001.
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("K100001"));
    EXPECT_EQ(card->Getkey1->Text1->text().trimmed(), QStringLiteral("電腦設備")) << "named after the category";
    EXPECT_EQ(card->Kindname->text().trimmed(), QStringLiteral("電腦設備"));

    // The category changed after the preview: previewed, numbered and counted under K2.
    typeInto(card->Kindno->Text1, QStringLiteral("K2"));
    // typeInto ends with Tab, so the box is left and the number is worked out again for the new
    // category.
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("K200001"));
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(count("SELECT count(*) FROM asset WHERE astno = 'K200001'"), 1);
    EXPECT_EQ(stored("SELECT seqno FROM asfseqno2 WHERE kindno = 'K2'"), QStringLiteral("00001"));
    // K1 was previewed but never saved, so it must not have used up a number.
    EXPECT_EQ(count("SELECT count(*) FROM asfseqno2 WHERE kindno = 'K1'"), 0);

    // Mode 3: an unknown category previews from its text before it is refused.
    setMark(300, QStringLiteral("3"));
    // This mark supplies the leading letter: A, category K1, a dash and six digits make
    // AK1-000001.
    setMark(301, QStringLiteral("A"));
    answerPrompt(QStringLiteral("K1"));
    FormDriver::click(card->Cmdmenu1->newbtn);
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("AK1-000001"));
    // Queued before the typing, because the Tab at its end already brings up the refusal.
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    typeInto(card->Kindno->Text1, QStringLiteral("ZZ"));
    // The number follows the typed text although the code is unknown; the refusal only holds the
    // focus in the category box.
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("AZZ-000001"));
    EXPECT_EQ(FormDriver::focused(), card->Kindno->Text1) << "the refused code keeps the focus";
    messages.verifyAllConsumed();
}

// Two refusals in a row, a blank number and then a number taken meanwhile, must both leave the
// card in New with its entries, so that one corrected number is enough to save.
TEST_F(AssetCardTest, ModeOneRefusesABlankNumberAndKeepsTheEntries) {
    auto card = open();
    FormDriver::click(card->Cmdmenu1->newbtn);
    typeInto(card->Getkey1->Text1, QStringLiteral("桌子"));
    messages.expect(QLatin1Char('S'), QStringLiteral("資產編號未輸入"), 1);
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(card->pCondflag(), 1);
    EXPECT_EQ(card->Getkey1->Text1->text().trimmed(), QStringLiteral("桌子"));
    // Another workstation saves the typed number meanwhile: refused inside the save.
    typeInto(card->Fgetkey1->Text1, QStringLiteral("T-01"));
    // The row is written directly after the number box was left, so no check made on leaving could
    // have seen it and only the save can find the clash.
    insert("asset", {{"astno", c("T-01")}, {"astname", c("別台的")}});
    messages.expect(QLatin1Char('W'), QStringLiteral("此編號已存在檔內"), 1);
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(card->pCondflag(), 1);
    // One row means that the other workstation's asset is there and the refused card added none.
    EXPECT_EQ(count("SELECT count(*) FROM asset WHERE astno = 'T-01'"), 1);
    typeInto(card->Fgetkey1->Text1, QStringLiteral("T-02"));
    FormDriver::click(card->Cmdmenu1->savebtn);
    // The name typed before both refusals is stored under the corrected number.
    EXPECT_EQ(stored("SELECT astname FROM asset WHERE astno = 'T-02'"), QStringLiteral("桌子"));
    messages.verifyAllConsumed();
}

// Walks one asset through the rules in sequence. Each step starts from the values the previous one
// left, so moving a step changes what the later checks should expect.
TEST_F(AssetCardTest, FieldRules) {
    setMark(349, QStringLiteral("0"));
    // Each entry takes nine characters, a name padded to eight and a flag. The third flag is
    // therefore character 27, and its 0 hides the third user field.
    state.marks.setMark(QStringLiteral("4"), 1, QStringLiteral("自訂一     1自訂二     1自訂三     0自訂四     1"));
    // The stored total is consistent with its parts: 1000 + 0 - 50 = 950. The hidden user field
    // holds text so that a save which blanks it would show.
    insert("asset", {{"astno", c("A1")}, {"kindno", c("K1")}, {"getcost", num(1000)}, {"descost", num(50)},
                     {"totcost", num(950)}, {"udcname3", c("keep me")}});
    auto card = open();
    EXPECT_FALSE(card->Udcname[2]->isVisibleTo(card->form1())) << "mark4 27 hides user field 3";
    EXPECT_EQ(card->Udcname[1]->Label1->text().trimmed(), QStringLiteral("自訂二"));
    FormDriver::click(card->Cmdmenu1->editbtn);
    ASSERT_EQ(card->pCondflag(), 3);
    EXPECT_TRUE(card->Tdepcost->Text1->isReadOnly()) << "mark 349 0";

    // Classification leave: blank unit and 0 years take the classification's, the category and account stay.
    typeInto(card->Itemno->Text1, QStringLiteral("1601"));
    // Classification C1 brings unit 台 and 5 years, which fill empty fields. It also names category
    // K2, which must not replace the K1 already on the card.
    typeInto(card->Asfixno->Text1, QStringLiteral("C1"));
    EXPECT_EQ(card->Unit->Text1->text().trimmed(), QStringLiteral("台"));
    EXPECT_EQ(card->Nusey->Text1->text().trimmed(), QStringLiteral("5"));
    EXPECT_EQ(card->Kindno->Text1->text().trimmed(), QStringLiteral("K1"));
    EXPECT_EQ(card->Itemno->Text1->text().trimmed(), QStringLiteral("1601"));
    EXPECT_EQ(card->Asfixname->text().trimmed(), QStringLiteral("筆記型電腦"));

    // Category leave: the category's account, blank for a category without one.
    typeInto(card->Kindno->Text1, QStringLiteral("K1"));
    EXPECT_EQ(card->Itemno->Text1->text().trimmed(), QStringLiteral("1501"));
    EXPECT_EQ(card->Itemname->text().trimmed(), QStringLiteral("電腦設備"));
    typeInto(card->Kindno->Text1, QStringLiteral("K2"));
    EXPECT_TRUE(card->Itemno->Text1->text().trimmed().isEmpty());

    // The account's right click takes the account of a short code.
    insert("items", {{"itemno", c("1701")}, {"itemname", c("運輸設備")}, {"lgitemno", c("CAR")}});
    // This prompt's code field is Getkey1, not the Fgetkey1 that answerPrompt uses by default, and
    // only the short code CAR is typed.
    onModal([](QWidget* window) {
        auto* box = child<QWidget>(window, "Getkey1")->findChild<QLineEdit*>(QStringLiteral("Text1"));
        FormDriver::focus(box);
        FormDriver::type(QStringLiteral("CAR"));
        FormDriver::click(child<QPushButton>(window, "Okbtn"));
    });
    FormDriver::rightClick(card->Itemno->Text1);
    EXPECT_EQ(card->Itemno->Text1->text().trimmed(), QStringLiteral("1701"));

    // Increases 0 -> 100 on cost 1000 with decreases 50.
    typeInto(card->Inccost->Text1, QStringLiteral("100"));
    // The total is cost plus increases less decreases: 1000 + 100 - 50 = 1050.
    EXPECT_EQ(card->Totcost->Text1->number(), text::Decimal(1050));
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(stored("SELECT totcost FROM asset WHERE astno = 'A1'"), QStringLiteral("1050"));
    // Saving must leave a field the user cannot see as it was.
    EXPECT_EQ(stored("SELECT udcname3 FROM asset WHERE astno = 'A1'"), QStringLiteral("keep me"));
    EXPECT_EQ(stored("SELECT unit FROM asset WHERE astno = 'A1'"), QStringLiteral("台"));
    EXPECT_TRUE(card->Nowcost->text().contains(QStringLiteral("1050")));

    // Mark 349 "1": typed, and the present value follows.
    setMark(349, QStringLiteral("1"));
    // A second card is opened after the mark changes and is checked for the new setting; the first
    // one was opened under 0.
    auto second = open();
    FormDriver::click(second->Cmdmenu1->editbtn);
    EXPECT_FALSE(second->Tdepcost->Text1->isReadOnly());
    typeInto(second->Tdepcost->Text1, QStringLiteral("50"));
    FormDriver::click(second->Cmdmenu1->savebtn);
    // The typed 50 comes off the total: 1050 - 50 = 1000.
    EXPECT_TRUE(second->Nowcost->text().contains(QStringLiteral("1000"))) << second->Nowcost->text().toStdString();
    messages.verifyAllConsumed();
}

// Under rights control each gated toolbar button of the card, for a user whose rights
// string refuses its position, is hidden and disabled, and neither a click, its access key
// nor a script's click() starts its action; the asset row is read back unchanged. A user
// with the right gets the action by each path.
TEST_F(AssetCardTest, ToolbarRightsHoldOnEveryPath) {
    // The answer given to the delete question, so that even an allowed delete leaves the row in
    // place.
    constexpr int kNo = 7;
    setMark(40, QStringLiteral("1"));
    insert("asset", {{"astno", c("A00001")}, {"astname", c("筆電")}});
    using Press = std::function<void(framework::GatedButton*, QChar)>;
    // The paths differ in how the press arrives: a mouse click, the keyboard shortcut, or a direct
    // call of click() that involves no user input.
    const struct Path {
        const char* what;
        Press press;
    } paths[] = {
        {"click", [](framework::GatedButton* b, QChar) { FormDriver::click(b); }},
        {"access key", [](framework::GatedButton* b, QChar key) { FormDriver::accessKey(b, key); }},
        {"script", [](framework::GatedButton* b, QChar) { b->click(); }},
    };
    const struct Gated {
        const char* member;
        QChar key;
        // The place in the rights string, counted from 1.
        int position;
        int grantedState;  // the edit state the action leads to when allowed (4: delete, answered No); 0: not tried
    } buttons[] = {
        {"newbtn", QLatin1Char('A'), 2, 1}, {"seabtn", QLatin1Char('R'), 3, 0}, {"editbtn", QLatin1Char('E'), 4, 3},
        {"delbtn", QLatin1Char('D'), 5, 4}, {"prnbtn", QLatin1Char('P'), 6, 0},
    };
    // Joins the row count and the name into one text, so an added, removed or renamed asset shows
    // in a single comparison.
    const auto row = [this] {
        return session.queryValue("SELECT count(*) || ' ' || max(astname) FROM asset")->text();
    };
    const std::string before = row();
    for (const Gated& g : buttons) {
        for (const Path& path : paths) {
            for (bool granted : {false, true}) {
                // Five buttons by three paths by two rights would be 30 rounds; leaving out the
                // granted rounds of search and print makes 24.
                if (granted && g.grantedState == 0) continue;
                SCOPED_TRACE(std::string(g.member) + ", " + path.what + (granted ? ", granted" : ", refused"));
                // All ten places are granted except the one under test. For the edit button at
                // position 4 a refusal reads 1110111111, so a button that looked at the wrong
                // place would stay enabled.
                QString rights(10, QLatin1Char('1'));
                if (!granted) rights[g.position - 1] = QLatin1Char('0');
                // The rights are set before the card is opened, and each round opens a new card,
                // so no round sees the rights of the one before.
                state._xur.setCell(1, 1, rights);
                std::unique_ptr<asset> card = open();
                // Looked up by object name, which also finds a hidden button.
                auto* button = card->form1()->findChild<framework::GatedButton*>(QLatin1String(g.member));
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->isHidden(), !granted);
                EXPECT_EQ(button->isEnabled(), granted);
                // Only an allowed delete asks its question. No message is expected in a refused
                // round.
                if (granted && g.position == 5) messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kNo);
                path.press(button, g.key);
                // Lets pending events run before the state is read, so that an action started late
                // would still be noticed.
                FormDriver::settle();
                // A refused press must leave the card browsing in state 2, while an allowed one
                // leads to the state listed for the button.
                EXPECT_EQ(card->pCondflag(), granted ? g.grantedState : 2);
                EXPECT_EQ(messages.pendingExpectations(), 0);
                EXPECT_EQ(row(), before);
                // An allowed New or Edit leaves the card in an entry state, so it is aborted
                // before the card is destroyed at the end of the round.
                if (card->pCondflag() == 1 || card->pCondflag() == 3) FormDriver::click(card->Cmdmenu1->abortbtn);
            }
        }
    }
}

}  // namespace
}  // namespace orlex::assets
