// The library's containers that no form places, each placed on a bare form set: their
// parts and names, the panel's texts in both languages, and the behaviours that differ
// by edit state or reach the row, the mail client and the edit menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/common/AppState.h"
#include "framework/editing/dbfgetkey.h"
#include "framework/editing/dbgetkey.h"
#include "framework/editing/db3getkey.h"
#include "framework/editing/dbwgetkey.h"
#include "framework/editing/gendbc.h"
#include "framework/editing/getimage.h"
#include "framework/editing/getphoto.h"
#include "framework/editing/getslider.h"
#include "framework/editing/gobj.h"
#include "framework/editing/gobjs.h"
#include "framework/editing/lbox.h"
#include "framework/editing/msmail.h"
#include "framework/editing/pchoice_p.h"
#include "framework/stdforms.h"
#include "framework/testing/PlacedOnForm.h"
#include "platform/db/Container.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// One application for the whole test program, made on first use. argc and argv are static because
// QApplication refers to them for as long as it lives, and the object itself is never deleted.
QApplication& application() {
    static int argc = 1;
    static char name[] = "framework_library_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class LibraryClasses : public ::testing::Test {
protected:
    // Both scripted services report a departure from their script through ADD_FAILURE, which marks
    // the test failed but lets it run on.
    LibraryClasses()
        : messages([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          clock(QDateTime(QDate(2024, 1, 15), QTime(9, 0))), host(QStringLiteral("WS01#alice")) {
        application();
        state.workdir = dir.path();
        state.marks.normalise();
        const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        // The photo table covers both picture classes: gphoto takes the picture's content as text,
        // picfile takes a path of up to 80 characters.
        const db::TableDef photo{"PHOTO", {db::FieldDef::C("photono", 6), db::FieldDef::M("gphoto"), db::FieldDef::C("picfile", 80)}, {}};
        std::string error;
        // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a constructor.
        EXPECT_TRUE(db::buildContainer(folder, db::ContainerDef{"st", 1, {photo}, {}}, {}, &error)) << error;
        EXPECT_TRUE(session.attachContainer(folder, "st").ok());
        dialogBundle = dialogs.services();
        environment.state = &state;
        environment.ui = {&messages, &messages, &clock, &host, &messages, &dialogBundle};
        environment.session = &session;
        // With the scripted launcher, the mail tests record the program call instead of starting
        // one.
        environment.launcher = &launcher;
    }

    // A started, shown form set in `editState` for the class under test.
    stdforms& form(int editState = 3) {
        // Replaces the set of an earlier call, which destroys that form and what was placed on it,
        // so pointers from before the call must not be used after it. The tests treat states 1 and
        // 3 as entry states, and 3 is the default.
        set = std::make_unique<stdforms>(environment, QStringLiteral("libtest"), stdforms::SessionKind::Shared, editState);
        set->start();
        FormDriver::showActive(set->form1());
        return *set;
    }
    // Call it before the panel is built; the texts test makes a new form and panel after the
    // switch.
    void english() { state.marks.setMark(QStringLiteral("0"), 97, QStringLiteral("!")); }

    QTemporaryDir dir;
    ui::ScriptedMessageService messages;
    ui::ScriptedDialogService dialogs;
    ui::DialogServices dialogBundle;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    host::ScriptedProgramLauncher launcher;
    core::AppState state;
    db::DataSession session;
    FormEnvironment environment;
    // Declared last so that it is destroyed first, while the session, state and services its
    // environment points to still exist.
    std::unique_ptr<stdforms> set;
};

// The source texts are narrow UTF-8 literals, so the Chinese ones need an explicit conversion.
QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* item : items) out << QString::fromUtf8(item);
    return out;
}

// findChildren searches all levels, so parts inside a nested container count too. Unnamed widgets
// and Qt's own helpers, whose names begin with "qt_", are left out.
QStringList childNames(QWidget* widget) {
    QStringList names;
    for (QObject* child : widget->findChildren<QWidget*>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"))) names << child->objectName();
    }
    return names;
}

TEST_F(LibraryClasses, EachClassHasItsNamedParts) {
    struct Case {
        const char* name;
        std::function<QWidget*(stdforms&)> place;
        std::vector<const char*> parts;
    };
    // Captured by reference in the pchoice_p case, so it has to outlive the loop that calls it.
    const PrintSetterServices noPrinter;
    const std::vector<Case> cases = {
        {"dbgetkey", [](stdforms& f) { return placedOnForm(new dbgetkey(f, f.form1())); }, {"Slabel1", "Stextbox1", "Slabel2", "Stextbox2"}},
        {"db3getkey", [](stdforms& f) { return placedOnForm(new db3getkey(f, f.form1())); }, {"Stextbox1", "Stextbox2", "Stextbox3"}},
        {"dbfgetkey", [](stdforms& f) { return placedOnForm(new dbfgetkey(f, f.form1())); }, {"Bgetkey1", "Bgetkey2", "Slabel2"}},
        {"dbwgetkey", [](stdforms& f) { return placedOnForm(new dbwgetkey(f, f.form1())); },
         {"Stextbox1", "Stextbox3", "Stextbox7", "Scmdbtn1", "Scmdbtn4", "Slabel1"}},
        {"getslider", [](stdforms& f) { return placedOnForm(new getslider(f, f.form1())); }, {"Slider1", "Getkey1"}},
        {"pchoice_p", [&](stdforms& f) { return placedOnForm(new pchoice_p(f, noPrinter, f.form1())); },
         {"Slabel1", "devset", "goprnbtn", "prnsetbtn", "exitbtn"}},
        {"getphoto", [](stdforms& f) { return placedOnForm(new getphoto(f, f.form1())); }, {"photokey", "Scmdbtn1", "Scmdbtn2", "Scmdbtn3", "Slabel1"}},
        {"gobj", [](stdforms& f) { return placedOnForm(new gobj(f, f.form1())); }, {"Stextbox1", "Stextbox4", "Slabel4"}},
        {"gobjs", [](stdforms& f) { return placedOnForm(new gobjs(f, f.form1())); }, {"Stextbox1", "Stextbox4"}},
        {"msmail", [](stdforms& f) { return placedOnForm(new msmail(f, f.form1())); }, {"SCMDBTN1"}},
        {"gendbc", [](stdforms& f) { return placedOnForm(new gendbc(f, f.form1())); },
         {"Slabel1", "Slabel4", "Getkey1", "Scmdbtn1", "Scmdbtn3", "Scmdbtn4", "Stextbox1", "Shape1", "Shape2", "Image1", "Image2"}},
    };
    // form() makes a new set for each class, so names left by one container cannot satisfy the
    // check of the next.
    for (const Case& c : cases) {
        QWidget* placed = c.place(form());
        const QStringList names = childNames(placed);
        // Checks that the listed parts are there; further parts are allowed, so adding one to a
        // class does not break this test.
        for (const char* part : c.parts) EXPECT_TRUE(names.contains(QString::fromUtf8(part))) << c.name << " lacks " << part;
    }
    stdforms& hostdates = form();
    auto* dates = placedOnForm(new dbwgetkey(hostdates, hostdates.form1()));
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also depend on
    // its parents being shown.
    EXPECT_TRUE(dates->Stextbox[2]->isHidden());
    EXPECT_TRUE(dates->Scmdbtn[0]->text().isEmpty());
    stdforms& listHost = form();
    // The list box is checked by its own object name, which differs from its class name, instead
    // of by child parts.
    EXPECT_EQ(placedOnForm(new lbox(listHost, listHost.form1()))->objectName(), QStringLiteral("Lbox1"));
}

TEST_F(LibraryClasses, PanelTextsFollowTheEnglishSwitch) {
    // Collects the eight texts in a fixed order, four labels, the path caption, then three
    // buttons. Both expected lists below must follow that order.
    const auto texts = [](gendbc* p) {
        return QStringList{p->Slabel1->text(), p->Slabel2->text(), p->Slabel3->text(), p->Slabel4->text(),
                           p->Getkey1->Label1->text(), p->Scmdbtn1->text(), p->Scmdbtn3->text(), p->Scmdbtn4->text()};
    };
    stdforms& hostchinese = form();
    auto* chinese = placedOnForm(new gendbc(hostchinese, hostchinese.form1()));
    EXPECT_EQ(texts(chinese), list({"注   意", "執行本功能,系統必需於專用狀況下,", "請確認無使用者,進入本系統,否則會",
                                           "造成資料遺失,產生系統程式錯誤.", "暫存目錄", "執行維護", "結構更新", "離     開"}));
    // The path field starts with the 4 characters of the folder name and its backslash, filled up
    // with 60 blanks to 64, so the comparison must include the blanks.
    EXPECT_EQ(chinese->Getkey1->Text1->text(), QStringLiteral("BAK\\") + QString(60, QLatin1Char(' ')));
    EXPECT_FALSE(chinese->Stextbox1->isEnabled());
    // The Chinese texts have been compared by now, which matters because the next form() call
    // destroys that panel.
    english();
    stdforms& englishHost = form();
    EXPECT_EQ(texts(placedOnForm(new gendbc(englishHost, englishHost.form1()))),
              list({"NOTE", "run the function,need for Exclusive", "please check no user enter the system",
                           "Cause loss of data,result system errors", "Temp path", "Maintain", "Data update", "Quit"}));
}

TEST(PanelProgress, BarAndPercentAreWholeNumbersReachingTheFullBox) {
    struct Case {
        int done, total, bar;
        const char* percent;
    };
    // Both results are cut down, not rounded. For 2 of 3 the bar is 200 * 2 / 3 = 133 and the
    // percentage 66, not 67; for 49 of 53 they are 184 and 92. The text is padded on the left to
    // five characters, so " 100%" fills the width and "   0%" has three blanks.
    for (const Case c : {Case{1, 3, 66, "  33%"}, Case{2, 3, 133, "  66%"}, Case{3, 3, 200, " 100%"},
                         Case{40, 53, 150, "  75%"}, Case{49, 53, 184, "  92%"}, Case{0, 44, 0, "   0%"}}) {
        const PanelProgress step{c.done, c.total};
        EXPECT_EQ(step.barWidth(200), c.bar) << c.done << "/" << c.total;
        EXPECT_EQ(step.percentText(), QString::fromUtf8(c.percent)) << c.done << "/" << c.total;
    }
}

TEST_F(LibraryClasses, PanelProgressAndExit) {
    stdforms& hostpanel = form();
    auto* panel = placedOnForm(new gendbc(hostpanel, hostpanel.form1()));
    for (const auto& [done, text] : std::vector<std::pair<int, const char*>>{{1, "  33%"}, {2, "  66%"}, {3, " 100%"}}) {
        panel->showProgress(PanelProgress{done, 3});
        EXPECT_EQ(panel->Stextbox1->text(), QString::fromUtf8(text));
        // Multiplying before dividing keeps the whole-number result exact to the pixel; done / 3
        // first would give 0 until the last step.
        EXPECT_EQ(panel->Shape2->width(), panel->Stextbox1->width() * done / 3);
    }
    // pcheckdbf answers with text: "0" while the listed table is not open in the session, "1" once
    // it is.
    panel->cTables = {QStringLiteral("photo")};
    EXPECT_EQ(panel->pcheckdbf(), QStringLiteral("0"));
    session.use("photo");
    EXPECT_EQ(panel->pcheckdbf(), QStringLiteral("1"));
    FormDriver::click(panel->Scmdbtn4);
    // The exit click marks the set as releasing and empties the table list. The set is still owned
    // by the fixture, so both can be read after the click.
    EXPECT_TRUE(set->releasing());
    EXPECT_TRUE(panel->cTables.isEmpty());
}

TEST_F(LibraryClasses, SliderCopiesItsValueOnlyInEntryStates) {
    for (const auto& [editState, copied] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}) {
        stdforms& hostslider = form(editState);
        auto* slider = placedOnForm(new getslider(hostslider, hostslider.form1()));
        // A text the slider cannot produce, so finding "x" afterwards proves that nothing was
        // copied.
        slider->Getkey1->Text1->setText(QStringLiteral("x"));
        FormDriver::focus(slider->Slider1);
        // Page Up raises the slider by one page step. It moves in state 2 as well, as the last
        // check shows, so what differs by state is the copying and not the slider.
        FormDriver::press(Qt::Key_PageUp, Qt::NoModifier, slider->Slider1);
        EXPECT_EQ(slider->Getkey1->Text1->text(), copied ? QString::number(slider->Slider1->value()) : QStringLiteral("x"))
            << "state " << editState;
        EXPECT_GT(slider->Slider1->value(), 0);
    }
}

TEST_F(LibraryClasses, OutputChooserStartsOnScreenAndExitCloses) {
    stdforms& hostchooser = form();
    // The chooser gets default-made printer services; the go button is clicked later with these,
    // and the form must stay open.
    auto* chooser = placedOnForm(new pchoice_p(hostchooser, PrintSetterServices{}, hostchooser.form1()));
    EXPECT_EQ(chooser->devset->value(), int(pchoice_p::Screen));
    // The button numbers are the values of the choice: 1 is the printer and 3 the file, while the
    // start value is the screen.
    EXPECT_EQ(chooser->devset->button(1)->text(), QStringLiteral("印表機"));
    EXPECT_EQ(chooser->devset->button(3)->text(), QStringLiteral("檔  案"));
    FormDriver::click(chooser->devset->button(1));
    EXPECT_EQ(chooser->devset->value(), int(pchoice_p::Printer));
    FormDriver::click(chooser->goprnbtn);
    EXPECT_FALSE(set->releasing());
    FormDriver::click(chooser->exitbtn);
    EXPECT_TRUE(set->releasing());
}

TEST_F(LibraryClasses, ListBoxRightClickRaisesTheEditMenu) {
    stdforms& hostlist = form();
    auto* list = placedOnForm(new lbox(hostlist, hostlist.form1()));
    list->addItem(QStringLiteral("一"));
    // A list box is a scroll area and receives mouse events on its viewport, so the click goes
    // there.
    FormDriver::rightClick(list->viewport());
    auto* menu = list->findChild<QMenu*>(QStringLiteral("EditMenu"));
    // Fatal, because the next lines use the pointer.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 4);
    // An open popup menu takes mouse and keyboard input for itself, so it is closed before the
    // test ends.
    menu->close();
}

TEST_F(LibraryClasses, MailButtonHandsItsFieldsToTheMailClient) {
    stdforms& hostmail = form();
    auto* mail = placedOnForm(new msmail(hostmail, hostmail.form1()));
    // Address and subject are given blanks on both sides to show that they reach the mail client
    // trimmed.
    mail->pmailaddr = QStringLiteral(" boss@example.com ");
    mail->pmaisub = QStringLiteral(" 月報 ");
    mail->pmailtext = QStringLiteral("內容");
    // Registers the mail program with the launcher so that the button finds a client; the next
    // test leaves this out to get the warning.
    launcher.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^傳送完成!$"), 1);
    FormDriver::click(mail->SCMDBTN1);
    // Fatal, since the next line takes the first call.
    ASSERT_EQ(launcher.calls().size(), 1u);
    const QStringList args = launcher.calls()[0].arguments;
    // Order matters here: the options come first, each followed by its value, and the recipient
    // stands last as a mailto address.
    EXPECT_EQ(args, list({"--utf8", "--subject", "月報", "--body", "內容", "mailto:boss@example.com"}));
    // The outcome is left on the form set as the text "true" or "false", not as a bool.
    EXPECT_EQ(set->pKeyvalue, QStringLiteral("true"));
}

TEST_F(LibraryClasses, MailButtonWithoutAClientWarnsAndSendsNothing) {
    stdforms& hostmail = form();
    auto* mail = placedOnForm(new msmail(hostmail, hostmail.form1()));
    // The pattern "." accepts any warning that has some text; the title is checked separately
    // below.
    messages.expect(QLatin1Char('W'), QStringLiteral("."), 1);
    FormDriver::click(mail->SCMDBTN1);
    EXPECT_TRUE(launcher.calls().empty());
    EXPECT_EQ(messages.messages().back().request.title, QStringLiteral("訊息視窗"));
    EXPECT_EQ(set->pKeyvalue, QStringLiteral("false"));
}

TEST_F(LibraryClasses, PhotoStoresTheChosenPictureInTheRowOnlyInEntryStates) {
    const QString picture = dir.filePath(QStringLiteral("a.bmp"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "BMP"));
    // The row added here is the current one in the shared session, and the chosen picture is
    // expected in it.
    db::Cursor* rows = session.use("photo");
    ASSERT_TRUE(rows->appendBlank().ok());

    stdforms& hostbrowsing = form(2);
    auto* browsing = placedOnForm(new getphoto(hostbrowsing, hostbrowsing.form1()));
    // Focus is moved to the button before the check, so it must be disabled in the browse state
    // even after that attempt.
    FormDriver::focus(browsing->Scmdbtn1);
    EXPECT_FALSE(browsing->Scmdbtn1->isEnabled());

    // Makes photo the selected table again before the second form set is built, whatever the first
    // one left selected.
    session.select("photo");
    stdforms& hostphoto = form(3);
    auto* photo = placedOnForm(new getphoto(hostphoto, hostphoto.form1()));
    ASSERT_TRUE(photo->Scmdbtn1->isEnabled());
    // The answer to the file dialog has to be queued before the click that opens it.
    dialogs.expectFile(picture);
    FormDriver::click(photo->Scmdbtn1);
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The memo holds the whole file as base64 text, so it is decoded and compared byte for byte
    // with the file on disk.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(rows->value("gphoto").text())), file.readAll());
    EXPECT_EQ(photo->pphobjname, picture);
    EXPECT_FALSE(photo->photokey->pixmap().isNull());
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("請選一張圖形檔:"));
}

TEST_F(LibraryClasses, PictureFieldBrowsesOnlyInEntryStatesAndShowsTheChosenJpg) {
    // Here state 4 is tried too: browsing is possible in 1 and 3 and blocked in 2 and 4.
    for (const auto& [editState, enabled] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}, {4, false}}) {
        stdforms& hostimage = form(editState);
        EXPECT_EQ(placedOnForm(new getimage(hostimage, hostimage.form1()))->Scmdbtn1->isEnabled(), enabled) << "state " << editState;
    }

    const QString picture = dir.filePath(QStringLiteral("b.jpg"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Writing JPG depends on Qt's JPEG image plugin; without it the test stops here.
    ASSERT_TRUE(image.save(picture, "JPG"));
    db::Cursor* rows = session.use("photo");
    ASSERT_TRUE(rows->appendBlank().ok());
    stdforms& hostimage = form(3);
    auto* field = placedOnForm(new getimage(hostimage, hostimage.form1()));
    // Ties the text box to the table field, which is how the chosen path gets into the current
    // photo row.
    field->Getkey1->Text1->setSource(QStringLiteral("photo.picfile"));
    EXPECT_TRUE(field->Image1->pixmap().isNull());
    dialogs.expectFile(picture);
    FormDriver::click(field->Scmdbtn1);
    // Trimmed, because a character field may come back filled with blanks up to its 80 characters.
    // Unlike getphoto, this class stores the path and not the picture.
    EXPECT_EQ(QString::fromStdString(rows->value("picfile").text()).trimmed(), picture);
    EXPECT_FALSE(field->Image1->pixmap().isNull());
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("請選一張圖形檔:"));
}

TEST_F(LibraryClasses, LendingTileShowsByStatusAndClicksTheRightForm) {
    stdforms& hosttile = form();
    auto* tile = placedOnForm(new gobj(hosttile, hosttile.form1()));
    tile->pgoodno = QStringLiteral("G01");
    tile->pgoodname = QStringLiteral("投影機");
    tile->prgb = QStringLiteral("10,20,30");
    // The fields above are plain data, so the tile shows them after a refresh. The colour text
    // "10,20,30" becomes the red, green and blue of the background.
    tile->refreshTile();
    EXPECT_TRUE(tile->opaque());
    EXPECT_FALSE(tile->Stextbox[0]->isHidden());
    EXPECT_TRUE(tile->Stextbox[2]->isHidden());
    EXPECT_EQ(tile->palette().color(QPalette::Window), QColor(10, 20, 30));

    QStringList opened;
    // The two callbacks stand in for the lending and return forms and note which was opened. In
    // this test pgstatus ends up equal to what the callback returned: false after lending, true
    // after the return.
    tile->lendingForm = [&](const QString& no, const QString&, bool) { opened << QStringLiteral("lend ") + no; return false; };
    tile->returnForm = [&](const QString& no, const QString& member, const QString&, bool) {
        opened << QStringLiteral("return ") + no + QLatin1Char(' ') + member;
        return true;
    };
    // What the tile reads once the item is lent. The member number M9 and the name from
    // readMemberName are then shown together, joined by a slash.
    tile->readItem = [](const QString&, bool*) { return LendingTile::ItemRow{QStringLiteral("投影機"), QStringLiteral("M9"), QStringLiteral("T1"), QStringLiteral("2024/02/01")}; };
    tile->readMemberName = [](const QString&, bool*) { return QStringLiteral("王小明"); };
    tile->clickTile();
    EXPECT_FALSE(tile->pgstatus);
    EXPECT_EQ(tile->Stextbox[2]->text(), QStringLiteral("M9/王小明"));
    EXPECT_FALSE(tile->opaque());
    // The same click now leads to the return form because the tile is in the lent state, and it
    // passes on M9 from the row read before. Afterwards the member number is cleared.
    tile->clickTile();
    EXPECT_EQ(opened, list({"lend G01", "return G01 M9"}));
    EXPECT_TRUE(tile->pgstatus);
    EXPECT_TRUE(tile->pctmno.isEmpty());
}

}  // namespace
}  // namespace orlex::framework::testing
