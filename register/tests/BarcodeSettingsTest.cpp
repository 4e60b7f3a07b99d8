// The barcode settings form over settings string 3: a fresh string, the defaults, a
// one-digit width, cancel, and the positions it does not own.
#include <gtest/gtest.h>

#include <QFile>

#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "register/BarcodeSettings.h"
#include "register/forms/barcodeset.h"

namespace orlex::assets {
namespace {

using ui::testing::FormDriver;

// Opens the barcode settings form, changes its controls and compares settings string 3 before and
// after. The string is read by position: the service digit, the defaults mark, three characters
// per field row, then fifty for the printer name. Saving rewrites those positions and the settings
// file, while cancelling must touch neither. Positions count from 1 in setMark() but from 0 in
// mid(), so setMark position 200 is mid(199, 1).
class BarcodeSettingsTest : public framework::testing::ContainerFormFixture {
protected:
    std::unique_ptr<barcodeset> open() {
        auto form = std::make_unique<barcodeset>(environment);
        form->start();
        FormDriver::showActive(form->form1());
        return form;
    }
    QString string3() const { return state.marks.string(QStringLiteral("3")); }
    QString settingsFile() const { return dir.path() + QStringLiteral("/sysinit.ovl"); }
};

// Writing position 200 beforehand creates a string that is otherwise fresh and leaves a mark
// outside the form's own positions, which the save has to carry over.
TEST_F(BarcodeSettingsTest, FreshStringOpensOnCsvAndTheDefaultsAreStored) {
    state.marks.setMark(QStringLiteral("3"), 200, QStringLiteral("X"));
    auto form = open();
    // Button ids are one above the stored digit: a fresh 0 selects button 1, and button 7 is
    // stored as 6.
    EXPECT_EQ(form->Services->checkedId(), 1);
    for (int n = 0; n < kBarcodeFieldCount; ++n) {
        EXPECT_EQ(form->Widths.at(n)->text(), QStringLiteral("00")) << n;
        EXPECT_FALSE(form->Exports.at(n)->isChecked()) << n;
    }
    EXPECT_FALSE(form->Defaults->isChecked());
    // A fresh string reads as zeros, so the printer box shows fifty of them, not blanks.
    EXPECT_EQ(form->Printer->text(), QString(50, QLatin1Char('0')));

    FormDriver::click(form->Defaults);
    FormDriver::click(form->Defaults);  // unticking changes no row
    EXPECT_EQ(form->Widths.at(4)->text(), QStringLiteral("60"));
    // Ticked for the third time, so the box is on when the form is saved and position 2 becomes 1.
    FormDriver::click(form->Defaults);
    form->Printer->setText(QStringLiteral("  TSC-1  "));
    messages.expect(QLatin1Char('S'), QStringLiteral("^系統參數更新完成,請關閉本系統,重新進入$"), 1);
    FormDriver::click(form->Command1);
    EXPECT_EQ(string3().mid(1, 1), QStringLiteral("1"));
    // Fourteen rows of two width digits and an export flag: 201 is width 20, exported, and the
    // fifth group, 600, is width 60, not exported.
    EXPECT_EQ(string3().mid(2, 42), QStringLiteral("201301201100600500500100100100200100300100"));
    // The blanks typed around the name are removed before it is padded to fifty characters, which
    // keeps the string's length fixed.
    EXPECT_EQ(string3().mid(44, 50), QStringLiteral("TSC-1").leftJustified(50, QLatin1Char(' ')));
    EXPECT_EQ(string3().mid(199, 1), QStringLiteral("X")) << "positions 95 to 500 are kept";
    EXPECT_EQ(string3().size(), 500);
    EXPECT_TRUE(QFile::exists(settingsFile()));
    EXPECT_EQ(barcodePrinterName(string3()), QStringLiteral("TSC-1"));
}

// Forms are opened in blocks of their own, so that one is destroyed before the next reads the
// string again.
TEST_F(BarcodeSettingsTest, OneDigitWidthServiceAndCancel) {
    {
        auto form = open();
        form->Widths.at(0)->setText(QStringLiteral("8"));
        form->Widths.at(1)->setText(QStringLiteral("8"));
        FormDriver::click(form->Services->button(7));
        messages.expect(QLatin1Char('S'), QStringLiteral("系統參數更新完成"), 1);
        FormDriver::click(form->Command1);
    }
    EXPECT_EQ(string3().mid(0, 1), QStringLiteral("6"));
    // Two groups, "8 " with flag 0 twice: a single digit is stored with a blank behind it in both
    // rows.
    EXPECT_EQ(string3().mid(2, 6), QStringLiteral("8 08 0"));
    {
        auto form = open();
        EXPECT_EQ(form->Services->checkedId(), 7);
        EXPECT_EQ(form->Widths.at(0)->text(), QStringLiteral("8 ")) << "the asset-number row shows what is stored";
        // Stored exactly like row 0 but shown with a leading zero. Only the asset-number row shows
        // the raw characters.
        EXPECT_EQ(form->Widths.at(1)->text(), QStringLiteral("08"));
    }
    // The save above wrote this file. It has to go, or its presence after the cancel would prove
    // nothing.
    QFile::remove(settingsFile());
    const QString before = string3();
    {
        auto form = open();
        FormDriver::click(form->Defaults);
        form->Printer->setText(QStringLiteral("changed"));
        FormDriver::click(form->Command2);
    }
    EXPECT_EQ(string3(), before);
    EXPECT_FALSE(QFile::exists(settingsFile())) << "cancel writes no file";
}

}  // namespace
}  // namespace orlex::assets
