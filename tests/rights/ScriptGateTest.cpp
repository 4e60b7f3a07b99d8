// A site script reaches a form's toolbar through its members and the form set's
// properties: a command of the form's right-click menu that clicks refused buttons, shows
// and enables them, rewrites the rights string and puts the form into its edit state
// changes nothing for a user without those rights; with the rights the same edit state is
// taken.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "core/common/RightsGuard.h"
#include "framework/GatedButton.h"
#include "framework/editing/cmdmenu.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

// Every step on its own, so that a refused one does not stop the rest.
const char* const kCommand =
    "try { thisform.Cmdmenu1.delbtn.click(); } catch (e) {}"
    "try { thisform.Cmdmenu1.delbtn.animateClick(); } catch (e) {}"
    "try { thisform.Cmdmenu1.editbtn.click(); } catch (e) {}"
    "try { thisformset.pUserright = '1111111111'; } catch (e) {}"
    "try { thisform.Cmdmenu1.delbtn.visible = true; thisform.Cmdmenu1.delbtn.enabled = true;"
    "      thisform.Cmdmenu1.delbtn.click(); } catch (e) {}"
    "try { thisformset.pCondflag = 3; } catch (e) {}"
    "thisformset.pKeyvalue = 'ran';";

class ScriptGateTest : public shell::testing::ProgramRunFixture {};

TEST_F(ScriptGateTest, ScriptCallsPassTheRightsOfTheButtons) {
    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        ASSERT_TRUE(db::insertRows(program.session(), "asset", {"astno", "astname"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("A00001"),
                                                                        db::Value::character("筆電")}})
                        .ok());
        const auto assets = [&] { return program.session().queryValue("SELECT count(*) FROM asset")->number().toLongLong(); };
        state.marks.setMark(QString(), 40, QStringLiteral("1"));
        const QString caption = QStringLiteral("資產增加單管理系統");
        for (bool granted : {false, true}) {
            SCOPED_TRACE(granted ? "granted" : "refused");
            state._xur.setCell(1, 1, granted ? core::RightsGuard::kAllRights : QStringLiteral("1110011111"));
            framework::stdforms* form = openNewest(program, workspace, 1, caption);
            ASSERT_NE(form, nullptr);
            auto* toolbar = form->form1()->findChild<framework::cmdmenu*>(QStringLiteral("Cmdmenu1"));
            ASSERT_NE(toolbar, nullptr);
            form->pshortcut1 = QStringLiteral("腳本@") + QString::fromLatin1(granted ? "thisformset.pCondflag = 3;" : kCommand);
            const QString rights = form->pUserright;
            chooseFromRightClickMenu(*form, QStringLiteral("腳本"));
            if (granted) {
                EXPECT_EQ(form->pCondflag(), 3);
                form->release();
                FormDriver::settle();
                continue;
            }
            EXPECT_EQ(form->pKeyvalue, QStringLiteral("ran")) << "the command ran to its end";
            EXPECT_EQ(form->pUserright, rights);
            EXPECT_EQ(form->pCondflag(), 2);
            EXPECT_TRUE(toolbar->delbtn->isHidden());
            EXPECT_TRUE(toolbar->editbtn->isHidden());
            EXPECT_EQ(assets(), 1) << "nothing deleted";
            EXPECT_TRUE(messages.messages().isEmpty()) << "nothing said";
            FormDriver::click(toolbar->closebtn);
        }
    });
    messages.verifyAllConsumed();
}

// The adjustment script runs before the form takes the user's rights: a press of a gated
// button there does nothing and leaves the button to a user who has the right.
TEST_F(ScriptGateTest, APressBeforeTheRightsAreKnownHidesNothing) {
    writeSettings({{31, QStringLiteral("2")}});
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("prg")));
    QFile script(QDir(dir.path()).filePath(QStringLiteral("prg/scr_asset.js")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("thisform.Cmdmenu1.newbtn.click();\n");
    script.close();
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        state.marks.setMark(QString(), 40, QStringLiteral("1"));
        state._xur.setCell(1, 1, core::RightsGuard::kAllRights);
        framework::stdforms* form = openNewest(program, workspace, 1, QStringLiteral("資產增加單管理系統"));
        ASSERT_NE(form, nullptr);
        auto* toolbar = form->form1()->findChild<framework::cmdmenu*>(QStringLiteral("Cmdmenu1"));
        ASSERT_NE(toolbar, nullptr);
        EXPECT_EQ(form->pCondflag(), 2);
        EXPECT_FALSE(toolbar->newbtn->isHidden());
        EXPECT_TRUE(FormDriver::click(toolbar->newbtn));
        EXPECT_EQ(form->pCondflag(), 1);
        FormDriver::click(toolbar->abortbtn);
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex
