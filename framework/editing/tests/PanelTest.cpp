// The maintenance panel's own runs over a form's table list: Maintain refused while a
// listed table is open here or another workstation uses the container, else pack, "ZAP"
// (never the help table) and re-index with the progress after each table; the structure
// update copies the data into bak, rebuilds and refills each table by field name.
#include <QFile>

#include "framework/editing/gendbc.h"
#include "platform/db/Container.h"
#include "framework/editing/tests/EditingFixture.h"
#include "framework/stdforms.h"
#include "framework/testing/PlacedOnForm.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;
constexpr int kOk = 1;

class PanelTest : public EditingFixture {
protected:
    gendbc* open(const QStringList& tables) {
        // In entry, as the re-index form holds it, so that the box takes typing.
        host = std::make_unique<stdforms>(environment, QStringLiteral("autondx"), stdforms::SessionKind::Shared,
                                          int(EditState::Edit));
        host->start();
        auto* p = placedOnForm(new gendbc(*host, host->form1()));
        p->cDbcname = QStringLiteral("as");
        p->pTablelist = [p, tables] { p->cTables = tables; };
        QObject::connect(p->Stextbox1, &QLineEdit::textChanged, [this](const QString& t) { progress << t; });
        return p;
    }
    long rowsWithDeleted(const char* table) {
        db::DataSession reader;
        EXPECT_TRUE(reader.attachContainer(dataFolder(), "as").ok());
        return reader.use(table)->countWithDeleted();
    }
    void deleteFirst(const char* table) {
        db::Cursor* c = session.use(table, "doomed");
        c->goTop();
        ASSERT_TRUE(c->deleteRecord().ok());
        session.close("doomed");
    }

    std::unique_ptr<stdforms> host;
    QStringList progress;
};

TEST_F(PanelTest, MaintainPacksZapsAndReindexesTheListedTables) {
    insert("card", {{"cardno", text("C1")}});
    insert("card", {{"cardno", text("C2")}});
    addDept("D1", "總務部");
    insert("helpkv", {{"code", text("H1")}});
    deleteFirst("card");
    ASSERT_EQ(rowsWithDeleted("card"), 2);

    gendbc* panel = open({QStringLiteral("card"), QStringLiteral("dept")});
    // Refused before anything changes: a listed table open here, then another workstation.
    session.use("card");
    messages.expect(QLatin1Char('W'), QStringLiteral("^本系統目前有使用使用中,請使用者離線後,再執行$"), kOk);
    FormDriver::click(panel->Scmdbtn1);
    session.close("card");
    {
        db::DataSession other;
        ASSERT_TRUE(other.attachContainer(dataFolder(), "as").ok());
        messages.expect(QLatin1Char('W'), QStringLiteral("^本系統目前有使用使用中,請使用者離線後,再執行$"), kOk);
        FormDriver::click(panel->Scmdbtn1);
    }
    EXPECT_EQ(rowsWithDeleted("card"), 2);
    EXPECT_FALSE(host->releasing());
    EXPECT_TRUE(progress.isEmpty());

    messages.expect(QLatin1Char('S'), QStringLiteral("^資料索引完成$"), kOk);
    FormDriver::click(panel->Scmdbtn1);
    EXPECT_EQ(progress, (QStringList{QStringLiteral("  50%"), QStringLiteral(" 100%")}));
    EXPECT_EQ(rowsWithDeleted("card"), 1);
    EXPECT_EQ(stored("dept", {"deptno"}, "deptno"), std::vector<std::string>{"D1"});
    EXPECT_TRUE(host->releasing());
    EXPECT_FALSE(session.holdsExclusive("as"));

    // "ZAP" empties every listed table but the help table.
    progress.clear();
    panel = open({QStringLiteral("dept"), QStringLiteral("HELPKV")});
    FormDriver::focus(panel->Getkey1->Text1);
    FormDriver::press(Qt::Key_A, Qt::ControlModifier);
    FormDriver::type(QStringLiteral("  ZAP "));
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料索引完成$"), kOk);
    FormDriver::click(panel->Scmdbtn1);
    EXPECT_EQ(progress, (QStringList{QStringLiteral("  50%"), QStringLiteral(" 100%")}));
    EXPECT_TRUE(stored("dept", {"deptno"}, "deptno").empty());
    EXPECT_EQ(stored("helpkv", {"code"}, "code"), std::vector<std::string>{"H1"});
    EXPECT_EQ(rowsWithDeleted("card"), 1);
}

// The new structure gives the cards a colour; the rows come back by field name.
TEST_F(PanelTest, StructureUpdateRebuildsAndRefillsFromTheCopyInBak) {
    insert("card", {{"cardno", text("C1")}, {"remark", text("first")}});
    insert("card", {{"cardno", text("C2")}, {"remark", text("second")}});
    addDept("D1", "總務部");
    const std::filesystem::path bak = std::filesystem::path(dir.path().toStdString()) / "bak";
    std::filesystem::create_directories(bak);
    QFile stale(QString::fromStdString((bak / "stale.txt").string()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    gendbc* panel = open({QStringLiteral("card"), QStringLiteral("dept")});
    int builds = 0;
    panel->pIndexBuilder = [&builds](const std::filesystem::path& data) {
        ++builds;
        db::ContainerDef def;
        def.name = "as";
        def.tables = {{"CARD", {db::FieldDef::C("cardno", 6), db::FieldDef::C("remark", 10), db::FieldDef::C("colour", 8)},
                       {db::TagDef{"cardno", {db::TagPart::F("cardno")}, true, true}}},
                      {"DEPT", {db::FieldDef::C("deptno", 4), db::FieldDef::C("deptname", 20)}, {}}};
        return db::buildContainer(data, def, {}, nullptr);
    };
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成$"), kOk);
    FormDriver::click(panel->Scmdbtn3);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(progress, (QStringList{QStringLiteral("  50%"), QStringLiteral(" 100%")}));
    EXPECT_EQ(stored("card", {"cardno", "remark", "colour"}, "cardno"), (std::vector<std::string>{"C1|first|", "C2|second|"}));
    EXPECT_EQ(stored("dept", {"deptname"}, "deptno"), std::vector<std::string>{"總務部"});
    EXPECT_TRUE(std::filesystem::exists(bak / "as.db"));
    EXPECT_FALSE(std::filesystem::exists(bak / "stale.txt"));
    EXPECT_TRUE(host->releasing());
    EXPECT_FALSE(session.holdsExclusive("as"));
    ASSERT_GE(messages.statusTexts().size(), 2);
    EXPECT_EQ(messages.statusTexts().first().text, QStringLiteral("資料整理中,請稍後!"));
}

}  // namespace
}  // namespace orlex::framework::testing
