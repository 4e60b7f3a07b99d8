// The phrase list over the cursor the phrase picker selected: its caption and columns,
// a choice from either column hands back the phrase text trimmed, cancel "NOSHOW",
// and a choice in an empty list hands back nothing.
#include <QHeaderView>

#include "framework/PickListForm.h"
#include "framework/adjust/lookphrase.h"
#include "framework/tests/FormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

class LookphraseTest : public FormFixture {
protected:
    void SetUp() override {
        addPhrase("P1", "  台北市", "地址");
        addPhrase("P2", "新竹市", "地址");
    }
    // Selects the phrases of `group` as the picker does, then opens the list on them.
    std::unique_ptr<PickListForm> open(const char* group) {
        db::Params params;
        params.set("group", db::Value::character(group));
        db::DbResult result;
        session.query("SELECT * FROM phrase WHERE phmstno = :group ORDER BY phrasename", params, "phrases", &result);
        EXPECT_TRUE(result.ok()) << result.message;
        session.select("phrases");
        auto form = std::make_unique<PickListForm>(environment, lookphrase::declaration());
        form->start({QString(), 3, 10});
        FormDriver::showActive(form->form1());
        return form;
    }
};

TEST_F(LookphraseTest, ListsTextAndNumberUnderTheirHeaders) {
    auto form = open("地址");
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("片語參考檔查詢視窗"));
    QAbstractItemModel* model = form->Showgrid1->Grid1->model();
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("片      語       內        容"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("片語代號"));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(1, 1).data().toString().trimmed(), QStringLiteral("P2"));
}

TEST_F(LookphraseTest, EitherColumnHandsBackThePhraseTrimmedAndCancelNoshow) {
    struct Way {
        const char* name;
        std::function<void(PickListForm&)> act;
        QString answer;
    };
    const Way ways[] = {
        {"double click on the text", [](PickListForm& f) { FormDriver::doubleClickCell(f.Showgrid1->Grid1, 0, 0); },
         QStringLiteral("台北市")},
        {"double click on the number", [](PickListForm& f) { FormDriver::doubleClickCell(f.Showgrid1->Grid1, 1, 1); },
         QStringLiteral("新竹市")},
        {"Enter on the text",
         [](PickListForm& f) {
             FormDriver::clickCell(f.Showgrid1->Grid1, 0, 0);
             FormDriver::press(Qt::Key_Return, Qt::NoModifier, f.Showgrid1->Grid1);
         },
         QStringLiteral("台北市")},
        {"choose button",
         [](PickListForm& f) {
             FormDriver::clickCell(f.Showgrid1->Grid1, 1, 1);
             FormDriver::click(f.Showgrid1->Command1);
         },
         QStringLiteral("新竹市")},
        {"cancel button", [](PickListForm& f) { FormDriver::click(f.Showgrid1->Command2); }, QStringLiteral("NOSHOW")},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto form = open("地址");
        way.act(*form);
        EXPECT_TRUE(form->releasing());
        EXPECT_EQ(form->pKeyvalue, way.answer);
        form.reset();
        // The caller's cursor stays open for the caller to close.
        EXPECT_NE(session.cursor("phrases"), nullptr);
        session.close("phrases");
    }
}

TEST_F(LookphraseTest, AChoiceInAnEmptyListHandsBackNothing) {
    auto form = open("沒有");
    EXPECT_EQ(form->Showgrid1->Grid1->model()->rowCount(), 0);
    FormDriver::click(form->Showgrid1->Command1);
    EXPECT_TRUE(form->releasing());
    EXPECT_EQ(form->pKeyvalue, QString());
}

}  // namespace
}  // namespace orlex::framework::testing
