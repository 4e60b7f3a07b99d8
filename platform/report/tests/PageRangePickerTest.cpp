// The page-range picker driven by keys and clicks, and the corrections a typed range
// gets before printing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/report/engine/PageRange.h"
#include "platform/report/widgets/ExportOptionsDialog.h"
#include "platform/report/widgets/PageRangeDialog.h"
#include "platform/ui/forms/testing/FormDriver.h"

using namespace orlex::report;
using orlex::ui::testing::FormDriver;

TEST(PageRangeDialog, AnswersAllRangeNoPrintAndCloseBox) {
    {
        PageRangeDialog dialog(QStringLiteral("列印頁數選擇視窗"));
        FormDriver::showActive(&dialog);
        // Return on the untouched dialog confirms its initial choice, all pages.
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, &dialog);
        EXPECT_EQ(dialog.answer(), QStringLiteral("ALL"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("列印頁數選擇視窗"));
    }
    {
        PageRangeDialog dialog(QStringLiteral("列印頁數選擇視窗"));
        FormDriver::showActive(&dialog);
        EXPECT_FALSE(dialog.rangeBox()->isEnabled());
        FormDriver::click(dialog.somePages());
        EXPECT_TRUE(dialog.rangeBox()->isEnabled());
        FormDriver::click(dialog.confirmButton());
        // Choosing the range fills the box with 1-100, and confirming without typing returns that
        // proposal even if the report is shorter.
        EXPECT_EQ(dialog.answer(), QStringLiteral("1-100"));
    }
    {
        // A typed range, then back to all pages: the range is ignored; choosing the
        // range again proposes 1-100 afresh.
        PageRangeDialog dialog(QStringLiteral("x"));
        FormDriver::showActive(&dialog);
        FormDriver::click(dialog.somePages());
        // Selecting first makes the typed text replace the proposed 1-100 instead of being added
        // to it.
        dialog.rangeBox()->selectAll();
        FormDriver::type(QStringLiteral("3-5"), dialog.rangeBox());
        FormDriver::click(dialog.allPages());
        FormDriver::click(dialog.somePages());
        // Trimmed because only the range itself matters here, not blanks around it in the box.
        EXPECT_EQ(dialog.rangeBox()->text().trimmed(), QStringLiteral("1-100"));
        // The left side takes the digits 12345; the surplus 678 moves over to the right side,
        // ahead of the 3, which makes 6783.
        dialog.rangeBox()->setText(QStringLiteral("12345678-3"));
        FormDriver::click(dialog.confirmButton());
        EXPECT_EQ(dialog.answer(), QStringLiteral("12345-6783")) << "five digits at most on each side";
    }
    {
        PageRangeDialog dialog(QStringLiteral("x"));
        FormDriver::showActive(&dialog);
        // Escape returns NOPRT, a different answer from ALL, so a caller can tell cancelling from
        // printing everything.
        FormDriver::press(Qt::Key_Escape, Qt::NoModifier, &dialog);
        EXPECT_EQ(dialog.answer(), QStringLiteral("NOPRT"));
    }
    {
        PageRangeDialog dialog(QStringLiteral("x"));
        FormDriver::showActive(&dialog);
        FormDriver::click(dialog.somePages());
        // A range had already been chosen and proposed, yet closing the window discards it and
        // answers the same as Escape.
        dialog.close();  // the close box
        EXPECT_EQ(dialog.answer(), QStringLiteral("NOPRT"));
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(PageRange, TypedRangesAreCorrected) {
    struct Case {
        const char* typed;
        bool all;
        int first, last;
    };
    // An empty text means all pages, but a lone dash is a range with both sides blank and becomes
    // 1 to 1. Blanks around the digits are ignored, so "  2- 4" gives 2 to 4.
    const Case cases[] = {
        {"ALL", true, 0, 0}, {"", true, 0, 0},     {"0-0", false, 1, 1}, {"5-0", false, 5, 5},
        {"0-5", false, 1, 5}, {"9-3", false, 3, 9}, {"-", false, 1, 1},   {"  2- 4", false, 2, 4},
    };
    for (const Case& c : cases) {
        const PageRange range = PageRange::fromText(QString::fromUtf8(c.typed));
        EXPECT_EQ(range.isAll(), c.all) << c.typed;
        // For all pages only the flag is checked; the zeros in those cases are placeholders.
        if (!c.all) {
            EXPECT_EQ(range.first(), c.first) << c.typed;
            EXPECT_EQ(range.last(), c.last) << c.typed;
        }
    }
}

TEST(ExportOptionsDialog, ProposesTheRealExtensionAndCancelsByEscape) {
    struct Case {
        const char* code;
        const char* proposed;
    };
    // The proposed name follows the kind of file really written and not the code: XLS leads to
    // .xlsx and DOC to .odt.
    for (const Case& c : {Case{"XLS", "output.xlsx"}, Case{"DOC", "output.odt"}, Case{"PDF", "output.pdf"},
                          Case{"HTML", "output.html"}, Case{"TXT", "output.txt"}, Case{"JPG", "output.JPG"}}) {
        // The dialog writes its result back into this request, so the request is declared first
        // and outlives the dialog.
        ExportRequest request;
        request.cTarget = QString::fromUtf8(c.code);
        ExportOptionsDialog dialog(request, QStringLiteral("hint"), false);
        FormDriver::showActive(&dialog);
        // Return in the name box accepts the proposal as it stands; an empty page scope then means
        // every page.
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, dialog.fileNameBox());
        EXPECT_EQ(request.cOutputFile, QString::fromUtf8(c.proposed));
        EXPECT_TRUE(request.cPagescope.isEmpty());
    }
    // One request passes through the three dialogs below in turn, so each starts from what the one
    // before left in it.
    ExportRequest request;
    request.cTarget = QStringLiteral("PDF");
    {
        // The range option without ever typing a range exports every page.
        ExportOptionsDialog dialog(request, {}, false);
        FormDriver::showActive(&dialog);
        FormDriver::click(dialog.rangeOption());
        FormDriver::click(dialog.generateButton());
        EXPECT_TRUE(request.cPagescope.isEmpty());
    }
    {
        ExportOptionsDialog dialog(request, {}, false);
        FormDriver::showActive(&dialog);
        FormDriver::click(dialog.rangeOption());
        // Only the start of the scope is compared below, since the box may hold more than the
        // typed digit.
        FormDriver::type(QStringLiteral("5"), dialog.rangeBox());
        FormDriver::click(dialog.generateButton());
        EXPECT_TRUE(request.cPagescope.startsWith(u'5'));
    }
    ExportOptionsDialog dialog(request, {}, false);
    FormDriver::showActive(&dialog);
    FormDriver::press(Qt::Key_Escape, Qt::NoModifier, &dialog);
    // An empty output file is how the caller recognises a cancelled dialog. It must be empty here
    // although the same request has already been through two confirmed dialogs.
    EXPECT_TRUE(request.cOutputFile.isEmpty());
}
