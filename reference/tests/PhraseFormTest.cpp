// The phrase form driven by keys over the real containers: serials given as lines are
// visited and copied, never reused; blank lines dropped at save; an existing group name
// refused in New.
#include <gtest/gtest.h>

#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reference/forms/phrase.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

class PhraseFormTest : public framework::testing::ContainerFormFixture {
protected:
    PhraseFormTest() {
        setMark(64, QStringLiteral("0"));
        setMark(113, QStringLiteral("1"));  // no "continue?" question after a save
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
    }
    std::unique_ptr<phrase> open() {
        auto form = std::make_unique<phrase>(environment);
        form->start({9, 2});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Types into a column of the grid's current line and leaves the cell.
    static void typeLine(phrase& form, const QString& text, int column = 0) {
        QTableView* grid = form.Xbrowse1->Grid1;
        if (!grid->hasFocus()) FormDriver::focus(grid);
        grid->setCurrentIndex(grid->model()->index(std::max(0, grid->currentIndex().row()), column));
        grid->edit(grid->currentIndex());
        FormDriver::type(text);
        FormDriver::press(Qt::Key_Return);
    }
    // (phrasename, pkno) of the stored lines of a group, by serial.
    QStringList stored(const char* group) {
        db::Params params;
        params.set("g", db::Value::character(group));
        db::Cursor* rows = session.query("SELECT phrasename, pkno FROM phrase WHERE phmstno = :g ORDER BY pkno", params, "rows");
        QStringList out;
        for (rows->goTop(); !rows->eof(); rows->skip())
            out << QString::fromStdString(rows->value("phrasename").text()) + QLatin1Char('#') +
                       QString::number(rows->value("pkno").integerValue());
        session.close("rows");
        return out;
    }
    int imaxno(const char* group) {
        db::Params params;
        params.set("g", db::Value::character(group));
        const auto v = session.queryValue("SELECT imaxno FROM phmst WHERE phmstno = :g", params);
        return v ? v->integerValue() : -1;
    }
};

TEST_F(PhraseFormTest, SerialsAreGivenOnceAndBlankLinesDropped) {
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    ASSERT_EQ(form->pCondflag(), 1);
    EXPECT_EQ(form->Getkey1->Text1->text().trimmed().isEmpty(), false) << "New fills today";
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("地址片語"));
    typeLine(*form, QStringLiteral("台北市"));
    form->Xbrowse1->insertRow();
    typeLine(*form, QStringLiteral("新竹市"));
    form->Xbrowse1->insertRow();
    typeLine(*form, QStringLiteral("台中市"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(stored("地址片語"), (QStringList{QStringLiteral("台北市#1"), QStringLiteral("新竹市#2"), QStringLiteral("台中市#3")}));
    EXPECT_EQ(imaxno("地址片語"), 3);

    // Line 2 removed; the next line gets 4, a copied line a serial of its own, and a line
    // with a note but no phrase is dropped at save (its serial is spent).
    FormDriver::click(form->Cmdmenu1->editbtn);
    ASSERT_EQ(form->pCondflag(), 3);
    QTableView* grid = form->Xbrowse1->Grid1;
    int second = -1;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, 0).data().toString().trimmed() == QStringLiteral("新竹市")) second = row;
    ASSERT_GE(second, 0);
    grid->setCurrentIndex(grid->model()->index(second, 0));
    form->Xbrowse1->deleteRow();
    form->Xbrowse1->insertRow();
    typeLine(*form, QStringLiteral("高雄市"));
    form->Xbrowse1->copyRow();
    form->Xbrowse1->insertRow();
    typeLine(*form, QStringLiteral("只有說明"), 1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(stored("地址片語"), (QStringList{QStringLiteral("台北市#1"), QStringLiteral("台中市#3"), QStringLiteral("高雄市#4"),
                                             QStringLiteral("高雄市#5")}));
    EXPECT_EQ(imaxno("地址片語"), 6);
}

TEST_F(PhraseFormTest, AnExistingGroupNameIsRefusedInNew) {
    insert("phmst", {{"phmstno", c("共用片語")}});
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("共用片語"));
    messages.expect(QLatin1Char('W'), QStringLiteral("此編號已存在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), form->Fgetkey1->Text1) << "the name keeps the focus";
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::reference
