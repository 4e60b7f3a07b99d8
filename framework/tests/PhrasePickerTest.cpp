// The phrase picker of entry fields: which groups it offers, in which order, and how
// the chosen phrase is appended within the field's byte width.
#include "framework/tests/FormFixture.h"
#include "framework/tests/SampleCardForm.h"
#include "framework/textget.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Opens the phrase list by double-clicking a field of a running form, with the choice scripted in
// advance. Each test puts the form in a state, gives the field the focus and queues the expected
// pick. The double click then consumes that pick, and while the list counts as open a callback
// copies the offered phrases from the session's selected cursor. The chosen text comes back into
// the field, where the tests check trimming, byte width and, after leaving the field, the stored
// value. Rows and form share the fixture's session.
class PhrasePickerTest : public FormFixture {
protected:
    void SetUp() override {
        // The form works on this card row, so it is added before start(); its remark receives the
        // phrases.
        addCard("C001", "");
        addPhrase("P1", "台北市", "發票地址");
        addPhrase("P2", "新竹市", "發票地址二");
        addPhrase("P3", "共用", "共用片語");
        addPhrase("P4", "通用", "COMMDATA");
        addPhrase("P5", "其他", "備註片語");
        form = std::make_unique<SampleCardForm>(environment);
        form->start();
        FormDriver::showActive(form->form1());
    }
    // The phrase texts the list would show.
    ui::ScriptedDialogService::WhileOpen capture(QStringList* texts) {
        // Walks the cursor that the picker has selected, so it is valid only while the pick is in
        // progress. The target list belongs to the test and must outlive the double click.
        return [this, texts](const ui::PickRequest&) {
            db::Cursor* listed = session.selected();
            for (listed->goTop(); !listed->eof(); listed->skip()) {
                *texts << QString::fromStdString(listed->value("phrasename").text());
            }
        };
    }
    // Destroyed before the base fixture's session and environment, which the form uses.
    std::unique_ptr<SampleCardForm> form;
};

TEST_F(PhrasePickerTest, AGroupSuppliesAFieldOnlyWhenItsNameBeginsWithTheLabel) {
    addPhrase("P6", "首字", "發");
    addPhrase("P7", "無名", "");
    form->setPCondflag(3);
    TextBox* box = form->remark->Text1;
    FormDriver::focus(box);
    QStringList offered;
    // Nothing is chosen here: only the offered list matters, and it is captured whatever the
    // answer.
    dialogs.expectPick(QStringLiteral("lookphrase"), ui::noShow(), capture(&offered));
    FormDriver::doubleClick(box);
    EXPECT_FALSE(offered.contains(QStringLiteral("首字"))) << "a group of the label's first character";
    EXPECT_FALSE(offered.contains(QStringLiteral("無名"))) << "a blank group";
    EXPECT_TRUE(offered.contains(QStringLiteral("新竹市"))) << "the label followed by more text";
    EXPECT_TRUE(offered.contains(QStringLiteral("通用"))) << "COMMDATA supplies every field";
    dialogs.verifyAllConsumed();
}

TEST_F(PhrasePickerTest, AFieldWithoutAGroupOffersEveryPhrase) {
    addPhrase("P6", "無名", "");
    form->remark->Label1->setText(QStringLiteral("  "));  // a field designed without a caption
    form->setPCondflag(3);
    TextBox* box = form->remark->Text1;
    FormDriver::focus(box);
    QStringList offered;
    dialogs.expectPick(QStringLiteral("lookphrase"), QStringLiteral("其他"), capture(&offered));
    FormDriver::doubleClick(box);
    // Five phrases from SetUp plus P6; with a blank label even the blank group and 備註片語 are no
    // longer filtered out.
    EXPECT_EQ(offered.size(), 6) << offered.join(QLatin1Char(',')).toStdString();
    for (const char* phrase : {"台北市", "新竹市", "共用", "通用", "其他", "無名"})
        EXPECT_TRUE(offered.contains(QString::fromUtf8(phrase))) << phrase;
    EXPECT_EQ(box->text(), QStringLiteral("其他"));
    dialogs.verifyAllConsumed();
}

TEST_F(PhrasePickerTest, OffersOwnSharedAndCommonGroupsAndAppendsWithinTheWidth) {
    form->setPCondflag(3);
    TextBox* box = form->remark->Text1;
    FormDriver::focus(box);
    // The surrounding blanks are deliberate: they must be gone from both the start value of the
    // list and the final text. The picked phrase carries blanks for the same reason.
    FormDriver::type(QStringLiteral("  地址 "));
    QStringList offered;
    dialogs.expectPick(QStringLiteral("lookphrase"), QStringLiteral(" 台北市 "), capture(&offered));
    FormDriver::doubleClick(box);
    // In the Big5 order of the texts.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("台北市"), QStringLiteral("共用"), QStringLiteral("通用"),
                                    QStringLiteral("新竹市")}));
    EXPECT_EQ(dialogs.calls().last().pick.startValue, QStringLiteral("地址"));
    // 地址 takes 4 bytes and 台北市 6, which fills the ten bytes of remark exactly.
    EXPECT_EQ(box->text(), QStringLiteral("地址台北市"));
    EXPECT_EQ(FormDriver::focused(), box);
    // The picker works on a cursor of its own and has to put back both the focus and the selected
    // alias; otherwise later table commands would act on the phrase list.
    EXPECT_EQ(session.selectedAlias(), "card");

    // Ten bytes: "地址台北市" plus a phrase keeps only what fits.
    dialogs.expectPick(QStringLiteral("lookphrase"), QStringLiteral("通用"));
    FormDriver::doubleClick(box);
    EXPECT_EQ(box->text(), QStringLiteral("地址台北市"));
    // Cut back to 4 bytes, the field has room for the 6 bytes of 新竹市.
    box->setText(QStringLiteral("地址"));
    dialogs.expectPick(QStringLiteral("lookphrase"), QStringLiteral("新竹市"));
    FormDriver::doubleClick(box);
    EXPECT_EQ(box->text(), QStringLiteral("地址新竹市"));

    // The answer NOSHOW stands for leaving the list without a choice, so the text stays as it was.
    dialogs.expectPick(QStringLiteral("lookphrase"), QStringLiteral("NOSHOW"));
    FormDriver::doubleClick(box);
    EXPECT_EQ(box->text(), QStringLiteral("地址新竹市"));
    // Leaving the field is what stores its text in the card cursor.
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(session.cursor("card")->value("remark").text(), "地址新竹市");
}

TEST_F(PhrasePickerTest, BrowseStateOpensNothingAndMemoUsesItsFilterGroup) {
    // State 2 is browsing. No pick is queued, and the empty call list proves that the picker was
    // not opened at all.
    form->setPCondflag(2);
    FormDriver::doubleClick(form->remark->Text1);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    state.marks.setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    auto* memo = new textget(*form, form->form1(), QStringLiteral("Textget1"));
    // A memo has no label to match, so the phrases come from its filter group, here the one
    // holding 其他, together with COMMDATA.
    memo->penablephrase = true;
    memo->show();
    form->setPCondflag(3);
    QStringList offered;
    dialogs.expectPick(QStringLiteral("lookphrase"), QStringLiteral("NOSHOW"), capture(&offered));
    // A scrolling text widget receives its mouse events on the viewport, so the double click has
    // to go there.
    FormDriver::doubleClick(memo->viewport());
    // English texts make the shared group "Common", which no phrase here belongs to.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("其他"), QStringLiteral("通用")}));
}

}  // namespace
}  // namespace orlex::framework::testing
