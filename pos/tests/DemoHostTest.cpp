// The demo host's process dialog, played by a cashier on the process tile in local and
// server mode: the steps ticked in its list, the bundle priced at the goods' own price
// plus the ticked steps'.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/demo/DemoHostDialogs.h"
#include "pos/demo/DemoRows.h"
#include "pos/testing/SalesStandIn.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/widgets/thobj.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {

// The demo's dialogs with each dialog shown and played by the test instead of run modally.
class PlayedDialogs final : public demo::DemoHostDialogs {
public:
    using DemoHostDialogs::DemoHostDialogs;
    std::function<void(QDialog&)> play;

protected:
    void runDialog(QDialog& dialog) override {
        FormDriver::showActive(&dialog);
        play(dialog);
    }
};

class DemoHostTest : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PosTestFixture::SetUp();
        if (IsSkipped()) return;
        std::string error;
        ASSERT_TRUE(demo::DemoRows::add(session, GetParam() ? &odbc : nullptr, &error)) << error;
        played = std::make_unique<PlayedDialogs>(env, session, GetParam());
        host_ = std::make_unique<SalesStandIn>(env, session, *played, procedures, 1, SalesStandIn::Tiles::Process);
        host_->ordering().psqlquery = GetParam();
        host_->start();
        FormDriver::showActive(host_->form1());
    }
    // Touches the process goods 切盤 and, in its dialog, ticks the steps of the given rows
    // and presses `button`.
    void order(std::vector<int> ticked, QDialogButtonBox::StandardButton button) {
        played->play = [=](QDialog& dialog) {
            auto* steps = dialog.findChild<QTableWidget*>();
            ASSERT_TRUE(steps);
            ASSERT_EQ(steps->rowCount(), 3);
            for (int row : ticked) EXPECT_TRUE(FormDriver::clickCellTick(steps, row, 0));
            EXPECT_TRUE(FormDriver::click(dialog.findChild<QDialogButtonBox*>()->button(button)));
        };
        thobj* tile = host_->tile(1);
        tile->pgoodno = QString::fromLatin1(demo::DemoRows::processGoods());
        FormDriver::click(tile->Shape3);
    }
    const Order& sale() { return host_->orderBuffer().order(); }

    HostProcedures procedures;
    std::unique_ptr<PlayedDialogs> played;
    std::unique_ptr<SalesStandIn> host_;
};

TEST_P(DemoHostTest, TheProcessDialogPricesTheGoodsWithItsTickedSteps) {
    // 切片 (10) and 加辣 (5) on the goods' own 80.
    order({0, 2}, QDialogButtonBox::Ok);
    ASSERT_EQ(sale().lines.size(), 3u);
    EXPECT_EQ(sale().lines[0].saleprice, 95);
    EXPECT_EQ(sale().lines[0].tradeqty, 1);
    EXPECT_EQ(sale().lines[1].goodname2, QStringLiteral("-切片"));
    EXPECT_EQ(sale().lines[2].goodname2, QStringLiteral("-加辣"));
    EXPECT_EQ(host_->box(QStringLiteral("getkey6")), QStringLiteral("95"));
    // No step: the goods' own price; cancelled: nothing.
    order({}, QDialogButtonBox::Ok);
    ASSERT_EQ(sale().lines.size(), 4u);
    EXPECT_EQ(sale().lines[3].saleprice, 80);
    order({1}, QDialogButtonBox::Cancel);
    EXPECT_EQ(sale().lines.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DemoHostTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; });

}  // namespace
