// The preview's page navigation, zoom and search.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ReportFixture.h"
#include "platform/report/widgets/ReportPreviewWidget.h"

using namespace orlex::report;
using namespace orlex::report::testing;

// Drives the preview over the three-page register document and checks that paging stops at the
// end, zoom is clamped and a search goes on from the previous hit.
TEST(ReportPreviewWidget, NavigatesZoomsAndFinds) {
    ReportPreviewWidget preview;
    preview.setDocument(registerDocument());
    // Created after setDocument, so signals from loading are not counted; the third nextPage
    // changes nothing and adds none.
    QSignalSpy pages(&preview, &ReportPreviewWidget::pageChanged);
    preview.nextPage();
    preview.nextPage();
    preview.nextPage();  // stays on the last page
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_EQ(pages.count(), 2);
    preview.firstPage();
    preview.setZoom(100);
    EXPECT_DOUBLE_EQ(preview.zoom(), 8.0);
    preview.setZoom(0.5);
    const QSize half = preview.widget()->size();
    preview.setZoom(1.0);
    // Two pixels of tolerance allow for rounding the page size at both zooms.
    EXPECT_NEAR(preview.widget()->width(), half.width() * 2, 2);

    // The lower-case search finds A010, so case is ignored.
    ASSERT_TRUE(preview.findText(QStringLiteral("a010")));
    EXPECT_EQ(preview.currentPage(), 1);
    ASSERT_TRUE(preview.findText(QStringLiteral("部門小計")));  // next hit on from there
    EXPECT_EQ(preview.currentPage(), 1);
    ASSERT_TRUE(preview.findText(QStringLiteral("部門小計")));
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(preview.findText(QStringLiteral("不存在")));
    // A failed search also clears the earlier hit.
    EXPECT_FALSE(preview.lastHit().has_value());
}
