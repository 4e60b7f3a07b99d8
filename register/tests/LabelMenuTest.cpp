// Through the running program: the bars "資產標籤列印處理" (3, 1) and "資產條碼列印處理"
// (3, 2) open the real label and barcode forms, "參數調整" opens the barcode settings,
// and the barcode form's label preview shows one label per copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTimer>

#include "framework/FormWindow.h"
#include "platform/db/TableWrites.h"
#include "platform/report/widgets/ReportPreviewWidget.h"
#include "platform/report/widgets/WriterPreviewDialog.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "register/forms/barcodeset.h"
#include "register/forms/pasbarcode.h"
#include "register/forms/plabbroc.h"
#include "register/forms/plabelc.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::assets {
namespace {

using ui::testing::FormDriver;

// Clicks through the running program from its menu bars to the label preview. A click that opens a
// modal window returns only when that window has closed, so the code that answers the window is
// queued on a timer first and runs inside the window's own event loop. Forms are found through
// activeModal, while the preview is a dialog of its own and is polled for with whenShown. Results
// come back in local variables captured by reference and are checked after the blocking click has
// returned.
class LabelMenuTest : public shell::testing::ProgramRunFixture {
protected:
    template <class T>
    static T* activeModal() {
        // The modal widget is only the frame and the form object sits behind formSet(), hence the
        // two casts. Null means that no modal form, or one of another class, is in front.
        auto* shown = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
        return shown ? qobject_cast<T*>(&shown->formSet()) : nullptr;
    }
    // Runs `step` from the event loop until it reports that its window was there (at most
    // a few seconds, however loaded the machine).
    static void whenShown(std::function<bool()> step, int tries = 200) {
        // The first try comes after 20 ms and up to 200 more follow, about four seconds in all.
        // The step runs before it is moved into the next timer, and one that returned true is not
        // run again.
        QTimer::singleShot(20, [step = std::move(step), tries]() mutable {
            if (!step() && tries > 0) whenShown(std::move(step), tries - 1);
        });
    }
};

TEST_F(LabelMenuTest, LabelAndBarcodeBarsOpenTheirFormsAndThePreviewShowsOneLabelPerCopy) {
    writeSettings({});
    // QFile::copy creates no folders, so rpt must exist before the label layout is copied into it.
    QDir(dir.path()).mkpath(QStringLiteral("rpt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/lplabelt.lbx"), dir.path() + QStringLiteral("/rpt/lplabelt.lbx")));
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        // M2 is the higher of the two numbers, so it is the value expected below as the default
        // end of the label form's range.
        const db::WriteCount added = db::insertRows(shell.session(), "asset", {"astno", "astname"},
                                                    {{db::Value::character("M1"), db::Value::character("電腦")},
                                                     {db::Value::character("M2"), db::Value::character("桌子")}});
        ASSERT_TRUE(added.ok());
        openBar(shell, workspace, 3, QStringLiteral("資產標籤列印處理"), [&](framework::stdforms& form) {
            auto* labels = qobject_cast<plabelc*>(&form);
            ASSERT_NE(labels, nullptr);
            EXPECT_EQ(labels->Astno->xendno->text().trimmed(), QStringLiteral("M2"));
            FormDriver::click(labels->Prtseter2->exitbtn);
        });
        openBar(shell, workspace, 3, QStringLiteral("資產條碼列印處理"), [&](framework::stdforms& form) {
            auto* barcodes = qobject_cast<pasbarcode*>(&form);
            ASSERT_NE(barcodes, nullptr);
            bool settingsShown = false;
            // Must be queued before the click on Setbtn, because that click does not return while
            // the settings window is open.
            QTimer::singleShot(0, [&] {
                if (auto* settings = activeModal<barcodeset>()) {
                    settingsShown = true;
                    FormDriver::click(settings->Command2);
                }
            });
            FormDriver::click(barcodes->Setbtn);
            EXPECT_TRUE(settingsShown);

            QStringList labelsShown;
            QTimer::singleShot(0, [&] {
                auto* list = activeModal<plabbroc>();
                ASSERT_NE(list, nullptr);
                db::Cursor* rows = list->Xbrowse1->cursor();
                ASSERT_NE(rows, nullptr);
                rows->goTop();
                // Only the first row is raised to two copies. M2 keeps its starting count of one,
                // which gives M1, M1, M2 below.
                ASSERT_TRUE(rows->replace("nusey", db::Value::numeric(2)).ok());
                // Polling starts before Command1 is clicked, since the preview appears only once
                // the list has gone. Until then the cast yields null and the step asks for another
                // try.
                whenShown([&] {
                    auto* preview = qobject_cast<report::WriterPreviewDialog*>(QApplication::activeModalWidget());
                    if (!preview) return false;
                    for (const report::ReportPage& page : preview->preview()->document().pages)
                        for (const report::PageItem& item : page.items)
                            if (item.kind == report::ItemKind::Barcode) labelsShown << item.text;
                    // Closing the preview lets the click on prvbtn return, so the barcodes must be
                    // gathered before this.
                    preview->reject();
                    return true;
                });
                FormDriver::click(list->Command1);
            });
            FormDriver::click(barcodes->Prtseter2->prvbtn);
            EXPECT_EQ(labelsShown, (QStringList{QStringLiteral("M1"), QStringLiteral("M1"), QStringLiteral("M2")}));
            FormDriver::click(barcodes->Exitbtn);
        });
    });
}

}  // namespace
}  // namespace orlex::assets
