// The asset card's actions driven by keys and clicks: copy, plan and ratio buttons,
// search and browse, date pickers, the photo viewer and the copy-source picker.
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

#include "register/forms/PhotoTransform.h"
#include "register/forms/petphoto.h"
#include "register/tests/AssetCardFixture.h"

namespace orlex::assets {
namespace {

using testing::FormDriver;

// Works on two assets whose numbers sort A1 before B1, so the pointer's first and last steps reach
// them in a known order.
class AssetCardActionsTest : public testing::AssetCardFixture {
protected:
    AssetCardActionsTest() {
        // A1 is the copy source. It carries fields that a copy takes over (name, category, cost)
        // and fields that it must leave behind (account, user field), so both sides can be
        // checked.
        insert("asset", {{"astno", c("A1")}, {"astname", c("舊筆電")}, {"kindno", c("K1")}, {"getcost", num(1000)},
                         {"inccost", num(30)}, {"itemno", c("1501")}, {"udcname1", c("u1")}, {"nusey", num(3)},
                         {"rem", c("備忘")}});
        // The zero in nusey makes the plan button refuse B1 later on.
        insert("asset", {{"astno", c("B1")}, {"astname", c("桌子")}, {"kindno", c("K2")}, {"getcost", num(500)},
                         {"nusey", num(0)}, {"usem", num(6)}});
    }
    // The copy-source picker uses the same field and button names as the number prompt, so the
    // prompt's helper can answer it.
    void answerPicker(const QString& number, bool confirm = true) { answerPrompt(number, confirm); }
};

TEST_F(AssetCardActionsTest, CopyKeepsTheCardsOwnFieldsAndSetsTheTotal) {
    auto card = open();
    // Outside New and Edit nothing opens; a blank number is told.
    FormDriver::click(card->Copybtn);
    // Under this mode New opens with a blank number, which is the case the next message is about.
    setMark(300, QStringLiteral("1"));
    FormDriver::click(card->Cmdmenu1->newbtn);
    // Expected messages are queued before the click, since the message comes up and is answered
    // while the click is still running.
    messages.expect(QLatin1Char('S'), QStringLiteral("請先輸入資產編號"), 1);
    FormDriver::click(card->Copybtn);

    // Edit of B1 copying A1: the number, account and user fields stay.
    FormDriver::click(card->Cmdmenu1->abortbtn);
    card->Fpointer1->last();
    ASSERT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("B1"));
    FormDriver::click(card->Cmdmenu1->editbtn);
    // The answer is scheduled first because the click does not return until the modal picker has
    // closed.
    answerPicker(QStringLiteral("A1"));
    FormDriver::click(card->Copybtn);
    FormDriver::showActive(card->form1());
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("B1"));
    EXPECT_EQ(card->Getkey1->Text1->text().trimmed(), QStringLiteral("舊筆電"));
    EXPECT_EQ(card->Kindno->Text1->text().trimmed(), QStringLiteral("K1"));
    EXPECT_TRUE(card->Itemno->Text1->text().trimmed().isEmpty()) << "the account is not copied";
    EXPECT_TRUE(card->Udcname[0]->Text1->text().trimmed().isEmpty());
    // A1 has increases of 30, yet the total is 1000 and not 1030: the increases do not come along
    // with the cost.
    EXPECT_EQ(card->Totcost->Text1->number(), text::Decimal(1000)) << "the total follows the copied cost";
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(stored("SELECT astname FROM asset WHERE astno = 'B1'"), QStringLiteral("舊筆電"));

    // New under mode 3 copying A1 (category K1): numbered under K1 at Save.
    setMark(300, QStringLiteral("3"));
    // The prompt picks K2, so the preview reads K2-000001. Copying A1 then changes the category to
    // K1, and Save numbers the card K1-000001.
    answerPrompt(QStringLiteral("K2"));
    FormDriver::click(card->Cmdmenu1->newbtn);
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("K2-000001"));
    answerPicker(QStringLiteral("A1"));
    FormDriver::click(card->Copybtn);
    FormDriver::click(card->Cmdmenu1->savebtn);
    EXPECT_EQ(stored("SELECT totcost FROM asset WHERE astno = 'K1-000001'"), QStringLiteral("1000"));
    // The K2 number was only previewed, so no counter row may exist for that category.
    EXPECT_EQ(count("SELECT count(*) FROM asfseqno2 WHERE kindno = 'K2'"), 0);

    // A picker confirmed blank copies nothing.
    FormDriver::click(card->Cmdmenu1->editbtn);
    // An empty code types nothing and only presses the confirm button.
    answerPicker(QString());
    FormDriver::click(card->Copybtn);
    FormDriver::click(card->Cmdmenu1->abortbtn);
    messages.verifyAllConsumed();
}

// The plan button is tried on three assets: A1 already has a plan row, B1 has no years, and C1 has
// neither obstacle and opens the form. The ratio button opens in both cases and tells them apart
// by its last argument.
TEST_F(AssetCardActionsTest, PlanAndRatioButtonsCheckAndPassTheirArguments) {
    insert("asprice", {{"astno", c("A1")}});
    auto card = open();
    ASSERT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A1"));
    messages.expect(QLatin1Char('S'), QStringLiteral("此財編已設定攤提"), 1);
    FormDriver::click(card->Pricebtn);
    FormDriver::click(card->Ratebtn);
    card->Fpointer1->last();
    messages.expect(QLatin1Char('S'), QStringLiteral("耐用年限未輸入"), 1);
    FormDriver::click(card->Pricebtn);
    ASSERT_EQ(opened.size(), 1) << "only the ratios opened";
    EXPECT_EQ(opened[0].first, QStringLiteral("deptdrate"));
    // The number is passed padded to 20 characters. The last argument is 1 because A1 has no ratio
    // row; the same place holds 2 for B1 further down.
    EXPECT_EQ(opened[0].second, (QVariantList{4, 7, QStringLiteral("A1").leftJustified(20), 1}));

    // Both rows are added while the card is open, so the checks below also show that later moves
    // and clicks see new data.
    insert("deptdrate", {{"astno", c("B1")}});
    insert("asset", {{"astno", c("C1")}, {"nusey", num(2)}});
    card->Fpointer1->last();
    FormDriver::click(card->Pricebtn);
    ASSERT_EQ(opened.size(), 2);
    // The plan form gets three arguments, without the fourth one that the ratio form takes.
    EXPECT_EQ(opened[1].second, (QVariantList{4, 1, QStringLiteral("C1").leftJustified(20)}));
    // C1 sorts last, so one step back shows B1, which now has a ratio row.
    card->Fpointer1->previous();
    FormDriver::click(card->Ratebtn);
    EXPECT_EQ(opened.last().second.value(3), QVariant(2)) << "B1 has ratios: opened for editing";

    FormDriver::click(card->Cmdmenu1->editbtn);
    // A single message is expected for the two clicks that follow, and the list of opened forms
    // must stay at the three entries made so far.
    messages.expect(QLatin1Char('S'), QStringLiteral("查詢狀況下"), 1);
    FormDriver::click(card->Ratebtn);
    FormDriver::click(card->Pricebtn);
    EXPECT_EQ(opened.size(), 3) << "nothing opens while editing";
    FormDriver::click(card->Cmdmenu1->abortbtn);
    messages.verifyAllConsumed();
}

// Starts from B1, the last asset, so that staying in place and jumping to the first asset give
// different numbers.
TEST_F(AssetCardActionsTest, SearchBrowseAndDatePickers) {
    auto card = open();
    card->Fpointer1->last();
    // A cancelled search stays on the asset shown.
    onModal([](QWidget* window) { FormDriver::click(child<QPushButton>(window, "Cancelbtn")); });
    FormDriver::click(card->Cmdmenu1->seabtn);
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("B1"));
    // A browse closed without a choice shows the first asset.
    dialogs.expectPick(QStringLiteral("lookassetbrs"), QString(), [&](const ui::PickRequest&) {
        // Runs while the browse is open and checks that the selected table offers both assets.
        EXPECT_EQ(session.selected()->count(), 2);
    });
    FormDriver::click(card->Fpointer1->browbtn);
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A1"));
    dialogs.expectPick(QStringLiteral("lookassetbrs"), QStringLiteral("B1"));
    FormDriver::click(card->Fpointer1->browbtn);
    EXPECT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("B1"));

    // A picker on a blank warranty end fills today even when closed without a choice.
    FormDriver::click(card->Cmdmenu1->editbtn);
    // An invalid date stands for a picker closed without a choice.
    dialogs.expectDate(QDate());
    FormDriver::click(card->Pedatebtn);
    dialogs.expectDate(QDate(2025, 1, 31));
    FormDriver::click(card->Pbdatebtn);
    FormDriver::click(card->Cmdmenu1->savebtn);
    // The expected day is a constant, so today has to come from the test setup and not from the
    // machine's clock.
    EXPECT_EQ(stored("SELECT pedate FROM asset WHERE astno = 'B1'"), QStringLiteral("2024/03/15"));
    EXPECT_EQ(stored("SELECT pbdate FROM asset WHERE astno = 'B1'"), QStringLiteral("2025/01/31"));
    dialogs.verifyAllConsumed();
}

// A 3x2 picture with four colours in its corners, turned by each value.
TEST(PhotoTransformTest, EightTurnsMoveTheCorners) {
    // The sides differ in length, so a turn that swaps width and height also shows in the size.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(2, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(2, 1, Qt::black);
    // Top-left, top-right, bottom-left of the result.
    struct Case {
        // Values 0 to 3 are clockwise quarter turns, and 4 to 7 are the same turns followed by a
        // left-right mirror. For value 1 the blue lower left corner moves to the upper left; value
        // 5 mirrors that result, which puts red there and blue at the upper right.
        int value;
        QColor topLeft, topRight, bottomLeft;
        QSize size;
    } cases[] = {
        {0, Qt::red, Qt::green, Qt::blue, {3, 2}},   {1, Qt::blue, Qt::red, Qt::black, {2, 3}},
        {2, Qt::black, Qt::blue, Qt::green, {3, 2}}, {3, Qt::green, Qt::black, Qt::red, {2, 3}},
        {4, Qt::green, Qt::red, Qt::black, {3, 2}},  {5, Qt::red, Qt::blue, Qt::green, {2, 3}},
        {6, Qt::blue, Qt::black, Qt::red, {3, 2}},   {7, Qt::black, Qt::green, Qt::blue, {2, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        const QImage turned = rotateFlip(picture, k.value);
        // The size is asserted before the corners are read, because reading a pixel outside the
        // image gives no usable colour.
        ASSERT_EQ(turned.size(), k.size);
        EXPECT_EQ(turned.pixelColor(0, 0), k.topLeft);
        EXPECT_EQ(turned.pixelColor(turned.width() - 1, 0), k.topRight);
        // Three corners are enough: with four different colours they already tell the eight turns
        // apart.
        EXPECT_EQ(turned.pixelColor(0, turned.height() - 1), k.bottomLeft);
    }
}

// Both photos show on a desktop-sized screen without scrolling, each under its label.
TEST_F(AssetCardActionsTest, BothPhotosShowWithTheirLabels) {
    auto card = open();
    EXPECT_EQ(card->Getimage1->Getkey1->Label1->text(), QStringLiteral("照片檔案文件一"));
    EXPECT_EQ(card->Getimage2->Getkey1->Label1->text(), QStringLiteral("照片檔案文件二"));
    for (framework::getimage* photo : {card->Getimage1, card->Getimage2}) {
        QWidget* image = photo->Image1;
        // Asks which widget is drawn at the centre point, so a picture covered by another widget
        // fails even though it exists.
        EXPECT_EQ(FormDriver::widgetDrawnAt(image, image->rect().center()), image) << photo->objectName().toStdString();
        EXPECT_EQ(FormDriver::widgetDrawnAt(photo->Getkey1->Text1, photo->Getkey1->Text1->rect().center()),
                  photo->Getkey1->Text1);
    }
}

TEST_F(AssetCardActionsTest, PhotoViewerChangesThePathOnlyWhileTheCardIsEdited) {
    const QString old = dir.filePath(QStringLiteral("old.jpg"));
    const QString chosen = dir.filePath(QStringLiteral("new.jpg"));
    // The viewer decodes files from disk, so real JPG files are needed. Both look the same, and
    // the checks tell them apart by path.
    for (const QString& path : {old, chosen}) {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path, "JPG"));
    }
    // 0P sorts before A1 and B1, so the card opens on this asset.
    insert("asset", {{"astno", c("0P")}, {"picpath1", db::Value::character(old.toStdString())}});
    auto card = open();
    ASSERT_EQ(card->Fgetkey1->Text1->text().trimmed(), QStringLiteral("0P"));

    // Browsing: zoom and turn, but the name cannot change.
    onModal([](QWidget* window) {
        auto* spinner = child<QSpinBox>(window, "Spinner1");
        EXPECT_EQ(spinner->maximum(), 7);
        EXPECT_EQ(spinner->minimum(), 0);
        // Changing the value redraws the picture at once, so the pixmap check below looks at a
        // turned picture.
        spinner->setValue(1);
        EXPECT_FALSE(child<QPushButton>(window, "Scmdbtn1")->isEnabled());
        auto* name = child<QWidget>(window, "Getkey1")->findChild<QLineEdit*>(QStringLiteral("Text1"));
        EXPECT_TRUE(name->isReadOnly());
        EXPECT_FALSE(child<QLabel>(window, "Image1")->pixmap().isNull());
        // The answer has to close the viewer, otherwise the double click that opened it would
        // never return.
        FormDriver::click(child<QPushButton>(window, "Exitbtn"));
    });
    FormDriver::doubleClick(card->Getimage1->Image1);
    EXPECT_EQ(card->Getimage1->Getkey1->Text1->text().trimmed(), old);

    // Editing: a chosen file reaches the card's buffer; Undo brings the old path back.
    FormDriver::click(card->Cmdmenu1->editbtn);
    // The file dialog's answer is queued here and used up when the browse button inside the viewer
    // is clicked.
    dialogs.expectFile(chosen);
    onModal([](QWidget* window) {
        FormDriver::click(child<QPushButton>(window, "Scmdbtn1"));
        FormDriver::click(child<QPushButton>(window, "Exitbtn"));
    });
    FormDriver::doubleClick(card->Getimage1->Image1);
    // Nothing is saved yet: the new path is only in the card's buffer, which is why abort can
    // bring the old one back.
    EXPECT_EQ(card->Getimage1->Getkey1->Text1->text().trimmed(), chosen);
    EXPECT_FALSE(card->Getimage1->Image1->pixmap().isNull());
    FormDriver::click(card->Cmdmenu1->abortbtn);
    EXPECT_EQ(card->Getimage1->Getkey1->Text1->text().trimmed(), old);
    // The step leads to A1, whose picture path was never filled, and the step back must load the
    // picture again.
    card->Fpointer1->next();
    EXPECT_TRUE(card->Getimage1->Image1->pixmap().isNull()) << "the next asset has no photo";
    card->Fpointer1->first();
    EXPECT_FALSE(card->Getimage1->Image1->pixmap().isNull());
    EXPECT_EQ(stored("SELECT picpath1 FROM asset WHERE astno = '0P'"), old);

    // A path that does not fit the field is told and never cut.
    FormDriver::click(card->Cmdmenu1->editbtn);
    // The path has 1 + 300 + 4 = 305 characters, more than the 254 the field holds.
    dialogs.expectFile(QStringLiteral("/") + QString(300, QLatin1Char('x')) + QStringLiteral(".jpg"));
    messages.expect(QLatin1Char('S'), QStringLiteral("照片檔名超過254"), 1);
    // Uses the card's own browse button, with no viewer open, and the same width limit must hold
    // there.
    FormDriver::click(card->Getimage1->Scmdbtn1);
    EXPECT_EQ(card->Getimage1->Getkey1->Text1->text().trimmed(), old);
    FormDriver::click(card->Cmdmenu1->abortbtn);
    dialogs.verifyAllConsumed();
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::assets
