// Through the running program: every form that another form's button opens for one asset
// in an edit state (the asset card's 攤提 and 比例), for a user refused each right of the
// opened form in turn and for one with every right. The state is taken only with the
// rights that lead into it; refused, the form shows that asset in browse, or nothing when
// the asset has no record there, and a save pressed there writes nothing.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "core/common/RightsGuard.h"
#include "depreciation/forms/asprice.h"
#include "depreciation/forms/deptdrate.h"
#include "framework/editing/cmdmenu.h"
#include "framework/fgetkey.h"
#include "framework/editing/fpointer.h"
#include "platform/db/TableWrites.h"
#include "register/forms/asset.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

using framework::EditState;
using ui::testing::FormDriver;

// A button of the card and the form it opens for the card's asset.
struct OpenedForm {
    const char* label;
    const char* button;       // member of the card
    char key;                 // its access key
    int menu, bar;            // the opened form's rights cell
    const char* astno;        // the card's asset
    EditState state;          // where a user with the rights starts
    std::vector<int> needs;   // the rights positions that lead there
    bool hasRecord;           // the asset has a record in the opened form
};

const OpenedForm kOpened[] = {
    {"PlanForNewAsset", "Pricebtn", 'W', 4, 1, "A00001", EditState::New, {1, 2}, false},
    {"RatiosForNewAsset", "Ratebtn", 'V', 4, 7, "A00001", EditState::New, {1, 2}, false},
    {"RatiosOfAsset", "Ratebtn", 'V', 4, 7, "A00002", EditState::Edit, {1, 2, 4}, true},
};

// One row of the table: a pair and the right refused (0: none).
struct OpenedCase {
    const OpenedForm* pair;
    int refused;
};

std::vector<OpenedCase> everyRefusal() {
    std::vector<OpenedCase> cases;
    for (const OpenedForm& pair : kOpened)
        for (int refused = 0; refused <= 7; ++refused) cases.push_back({&pair, refused});
    return cases;
}

db::Value c(const char* s) { return db::Value::character(s); }
db::Value n(int v) { return db::Value::numeric(text::Decimal(v)); }

class OpenedFormRightsTest : public shell::testing::ProgramRunFixture, public ::testing::WithParamInterface<OpenedCase> {
protected:
    // A00000 has a plan and ratios (the first of each form: what a fault would show),
    // A00001 neither, A00002 ratios of its own.
    static void addAssets(db::DataSession& data) {
        const auto date = db::Value::date(*text::Date::make(2024, 1, 1));
        for (const char* astno : {"A00000", "A00001", "A00002"})
            ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "nusey", "getdate", "getcost", "totcost", "datadate"},
                                       std::vector<std::vector<db::Value>>{{c(astno), c("筆電"), n(5), date, n(60000), n(60000), date}})
                            .ok());
        ASSERT_TRUE(db::insertRows(data, "asprice", {"astno", "deptype", "sectype", "depsec"},
                                   std::vector<std::vector<db::Value>>{{c("A00000"), n(1), n(2), n(60)}})
                        .ok());
        for (const char* astno : {"A00000", "A00002"}) {
            ASSERT_TRUE(db::insertRows(data, "deptdrate", {"astno"}, std::vector<std::vector<db::Value>>{{c(astno)}}).ok());
            std::vector<std::vector<db::Value>> shares;
            int line = 0;
            for (int rate : {20, 30, 20, 30}) shares.push_back({c(astno), n(++line), c("D1"), n(rate)});
            ASSERT_TRUE(db::insertRows(data, "dpditem", {"astno", "line_no", "deptno", "drate"}, shares).ok());
        }
    }

    // Every row of the tables the opened forms write.
    static QString tables(db::DataSession& data) {
        QString all;
        for (const char* sql : {"SELECT astno FROM asprice ORDER BY astno", "SELECT astno || '/' || depsec FROM aspitem ORDER BY 1",
                                "SELECT astno FROM deptdrate ORDER BY astno",
                                "SELECT astno || '/' || line_no || '/' || drate FROM dpditem ORDER BY 1"}) {
            db::Cursor* rows = data.query(sql, {}, "_snapshot");
            if (!rows) continue;
            for (rows->goTop(); !rows->eof(); rows->skip()) all += QString::fromStdString(rows->value(0).text()) + u';';
            data.close("_snapshot");
            all += u'|';
        }
        return all;
    }
};

TEST_P(OpenedFormRightsTest, StateOnlyWithItsRightsElseThatAssetOrNothing) {
    const OpenedForm& pair = *GetParam().pair;
    const int refused = GetParam().refused;
    QString rights = core::RightsGuard::kAllRights;
    if (refused > 0) rights[refused - 1] = QLatin1Char('0');
    bool reaches = true;
    for (int position : pair.needs) reaches = reaches && position != refused;
    const bool shown = !reaches && pair.hasRecord && refused != 1;

    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        addAssets(program.session());
        state.marks.setMark(QString(), 40, QStringLiteral("1"));
        state._xur.setCell(1, 1, core::RightsGuard::kAllRights);
        state._xur.setCell(pair.menu, pair.bar, rights);
        auto* card = qobject_cast<assets::asset*>(openNewest(program, workspace, 1, QStringLiteral("資產增加單管理系統")));
        ASSERT_NE(card, nullptr);
        // To the asset with the navigator's next button, by its access key.
        for (int moves = 0; moves < 3 && card->Fgetkey1->Text1->text().trimmed() != QLatin1String(pair.astno); ++moves)
            FormDriver::accessKey(card->form1(), QLatin1Char('K'));
        ASSERT_EQ(card->Fgetkey1->Text1->text().trimmed(), QLatin1String(pair.astno));
        const QString before = tables(program.session());
        const qsizetype windows = workspace.subWindowList().size();

        auto* button = card->form1()->findChild<QPushButton*>(QLatin1String(pair.button));
        ASSERT_NE(button, nullptr);
        FormDriver::accessKey(card->form1(), QLatin1Char(pair.key));

        const QList<QMdiSubWindow*> now = workspace.subWindowList(QMdiArea::CreationOrder);
        if (!reaches && !shown) {
            EXPECT_EQ(now.size(), windows) << "nothing opens";
        } else {
            ASSERT_EQ(now.size(), windows + 1);
            auto* host = qobject_cast<shell::FormSetWindow*>(now.last()->widget());
            ASSERT_NE(host, nullptr);
            framework::stdforms& opened = host->formSet();
            auto* key = opened.form1()->findChild<framework::fgetkey*>(QStringLiteral("Fgetkey1"));
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->Text1->text().trimmed(), QLatin1String(pair.astno)) << "that asset, never another";
            EXPECT_EQ(opened.pCondflag(), int(reaches ? pair.state : EditState::Browse));
            if (!reaches) {
                // A save pressed on the form (its access key) stores nothing.
                FormDriver::accessKey(opened.form1(), QLatin1Char('S'));
                EXPECT_EQ(opened.pCondflag(), int(EditState::Browse));
            }
            opened.release();
            FormDriver::settle();
        }
        EXPECT_EQ(tables(program.session()), before);
        card->release();
        FormDriver::settle();
    });
    messages.verifyAllConsumed();
}

INSTANTIATE_TEST_SUITE_P(CardButtons, OpenedFormRightsTest, ::testing::ValuesIn(everyRefusal()),
                         [](const ::testing::TestParamInfo<OpenedCase>& info) {
                             return std::string(info.param.pair->label) +
                                    (info.param.refused ? "_Refused" + std::to_string(info.param.refused) : "_Granted");
                         });

}  // namespace
}  // namespace orlex
