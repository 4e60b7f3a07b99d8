// The link switch window over real containers: nothing removed with both links off, with
// a linked folder that holds no container, with the container in use elsewhere, or on
// "放棄"; the stock link on removes the local st only after its dated copy was checked.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/Containers.h"
#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/forms/delerp.h"
#include "platform/db/ContainerFile.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

namespace fs = std::filesystem;
using ui::testing::FormDriver;

// Clicks through the link window over real container files and checks which of the four local ones
// are still on disk. setLinks() and linkedStock() prepare the marks and the linked folder, open()
// starts the form, and a test scripts the message before it clicks. After a refusal or a quit all
// four files must remain; after a successful stock link st is gone and its dated copy holds the
// rows.
class ErpLinkFormTest : public framework::testing::ContainerFormFixture {
protected:
    ErpLinkFormTest() : work(dir.path().toStdString()) {}
    std::unique_ptr<delerp> open() {
        auto form = std::make_unique<delerp>(environment);
        // The form calls this to let go of the data. Tables are closed before their containers are
        // detached, because an open file would count as in use and could not be removed.
        form->releaseData = [this] {
            session.closeAll();
            for (const std::string& name : session.containers()) session.detachContainer(name);
        };
        form->start({9, 11});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Marks 1 and 27 switch the ledger and the stock link, and 28 holds the stock folder padded to
    // 25 characters. The ledger folder is mark 2, which a test sets itself when it needs it.
    void setLinks(bool ledger, bool stock, const QString& stockPath) {
        state.marks.setMark(QStringLiteral("2"), 1, ledger ? QStringLiteral("1") : QStringLiteral("0"));
        state.marks.setMark(QStringLiteral("2"), 27, stock ? QStringLiteral("1") : QStringLiteral("0"));
        state.marks.setMark(QStringLiteral("2"), 28, stockPath.leftJustified(25));
    }
    // Builds an st container without rows, so a linked folder can be told from the local one by
    // its contents.
    void linkedStock() {
        fs::create_directories(work / "erp" / "data");
        std::string error;
        ASSERT_TRUE(db::buildContainer(work / "erp" / "data", data::stContainer(), {}, &error)) << error;
    }
    bool local(const char* name) const { return fs::exists(work / "data" / (std::string(name) + ".db")); }
    bool nothingRemoved() const { return local("as") && local("st") && local("ga") && local("sg"); }
    fs::path work;
};

TEST_F(ErpLinkFormTest, BothLinksOffRemoveNothing) {
    setLinks(false, false, QStringLiteral("..\\sorba\\data"));
    auto form = open();
    messages.expect(QLatin1Char('S'), QStringLiteral("資料連結完成,請重新進入系統"), 1);
    FormDriver::click(form->Command1);
    EXPECT_TRUE(form->releasing());
    EXPECT_TRUE(nothingRemoved());
}

TEST_F(ErpLinkFormTest, StockLinkMovesLocalStIntoADatedBackup) {
    linkedStock();
    // This row makes the backup's content provable: the copy must show one live row in sup.
    insert("sup", {{"supno", c("S01")}});
    setLinks(false, true, QStringLiteral(".\\erp\\data"));
    auto form = open();
    messages.expect(QLatin1Char('S'), QStringLiteral("資料連結完成"), 1);
    FormDriver::click(form->Command1);
    EXPECT_TRUE(form->releasing());
    EXPECT_FALSE(local("st"));
    EXPECT_TRUE(local("ga") && local("as") && local("sg"));
    const fs::path copy = work / "bak" / "20240315_090000" / "st.db";
    // The copy is opened and verified as a container, since a file that merely exists could be
    // incomplete.
    const db::ContainerVerification check = db::verifyContainerFile(copy);
    ASSERT_TRUE(check.ok()) << check.result.message;
    EXPECT_EQ(check.tables.at("sup").live, 1);
    EXPECT_TRUE(fs::exists(work / "erp" / "data" / "st.db")) << "the linked folder is not touched";
}

TEST_F(ErpLinkFormTest, RefusalsRemoveNothing) {
    // A linked folder without the container, the linked folder being our own data folder,
    // and "放棄".
    for (const QString& path : {QStringLiteral("..\\sorba\\data"), QStringLiteral("data")}) {
        // Both links are on and the message names ga. The second path is the local data folder,
        // which does hold a ga file, yet it is refused in the same way, as linking to it would
        // delete the data being linked.
        setLinks(true, true, path);
        state.marks.setMark(QStringLiteral("2"), 2, path.leftJustified(25));
        auto form = open();
        // Messages are matched as patterns, so the dots and backslashes of the path have to be
        // escaped.
        messages.expect(QLatin1Char('W'), QStringLiteral("連結路徑\\(%1\\)內無ga資料庫,未刪除任何檔案").arg(QRegularExpression::escape(path)), 1);
        FormDriver::click(form->Command1);
        EXPECT_FALSE(form->releasing());
        EXPECT_TRUE(nothingRemoved()) << path.toStdString();
    }
    linkedStock();
    // The link is valid this time, so it is the quit button alone that keeps the files.
    setLinks(false, true, QStringLiteral("erp/data"));
    auto form = open();
    FormDriver::click(form->Command2);
    EXPECT_TRUE(form->releasing());
    EXPECT_TRUE(nothingRemoved());
}

TEST_F(ErpLinkFormTest, StockInUseAtAnotherWorkstationIsRefused) {
    linkedStock();
    setLinks(false, true, QStringLiteral("erp\\data"));
    db::DataSession other;  // another workstation's session
    ASSERT_TRUE(other.attachContainer(work / "data", "st").ok());
    // The table stays open in the second session until the test ends, which is what makes st count
    // as in use.
    ASSERT_NE(other.use("sup", "held"), nullptr);
    auto form = open();
    messages.expect(QLatin1Char('W'), QStringLiteral("ST使用中"), 1);
    FormDriver::click(form->Command1);
    EXPECT_FALSE(form->releasing());
    EXPECT_TRUE(nothingRemoved());
    // No dated copy exists either, so the refusal leaves no backup behind.
    EXPECT_FALSE(fs::exists(work / "bak" / "20240315_090000" / "st.db"));
}

}  // namespace
}  // namespace orlex::maintenance
