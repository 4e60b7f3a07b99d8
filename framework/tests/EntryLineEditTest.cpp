// The entry box: Big5 byte width, numeric masks with grouping and decimals, selection of
// an empty value on entry.
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/EntryLineEdit.h"
#include "framework/tests/FormFixture.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

class EntryLineEditTest : public FormFixture {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        box = new EntryLineEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        FormDriver::showActive(&window);
    }
    QWidget window;
    EntryLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(EntryLineEditTest, WidthCountsBig5Bytes) {
    box->setByteWidth(5);
    FormDriver::focus(box);
    FormDriver::type(QStringLiteral("台北A市X"));
    EXPECT_EQ(box->text(), QStringLiteral("台北A"));
}

TEST_F(EntryLineEditTest, NumericMaskGroupsAndKeepsDecimals) {
    box->setNumericMask(QString::fromStdString(text::getpiccomma(9, 2)));
    box->setNumber(text::Decimal::fromScaled(123450, 2));
    EXPECT_EQ(box->text(), QStringLiteral("1,234.50"));
    FormDriver::focus(box);
    box->setText(QStringLiteral("98765.4"));
    FormDriver::focus(other);
    EXPECT_EQ(box->text(), QStringLiteral("98,765.40"));
    ASSERT_TRUE(box->number().has_value());
    EXPECT_EQ(*box->number(), text::Decimal::fromScaled(9876540, 2));
    FormDriver::focus(box);
    FormDriver::type(QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("98,765.40"));
}

TEST_F(EntryLineEditTest, EmptyValueIsSelectedOnEntry) {
    box->setNumericMask(QString::fromStdString(text::getimk(8, "2")));
    for (int value : {0, 5}) {
        SCOPED_TRACE(value);
        box->setNumber(value);
        FormDriver::focus(other);
        FormDriver::focus(box);
        EXPECT_EQ(box->hasSelectedText(), value == 0);
    }
}

}  // namespace
}  // namespace orlex::framework::testing
