// The table stand-in over the table fixture in either mode, with clicks on table
// buttons by pkno, scripted order forms that write a table's state, and a split dialog
// that fills the working table it is handed.
#pragma once

#include "platform/db/Cursor.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/testing/TableStandIn.h"
#include "pos/tests/TableFixture.h"
#include "pos/tests/TouchHold.h"
#include "pos/widgets/ClickSurface.h"

namespace orlex::pos::testing {

class TableHostFixture : public TableFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool server() const { return GetParam(); }
    void open() {
        TableHostState initial;
        initial.psqlquery = server();
        initial.pnowareano = QStringLiteral("A");
        host_ = std::make_unique<TableStandIn>(env, session, dialogs, initial);
        host_->start();
        ui::testing::FormDriver::showActive(host_->form1());
    }
    TableHostState& state() { return host_->tables(); }
    tablebtn* button(long pkno) { return host_->button(pkno); }
    bool click(long pkno) {
        tablebtn* b = button(pkno);
        if (!b) {
            ADD_FAILURE() << "no button " << pkno;
            return false;
        }
        return b->click();
    }
    void touch(long pkno) { ui::testing::FormDriver::click(button(pkno)->execbtn); }
    bool timerOn() { return host_->timer1()->isActive(); }
    db::Record row(long pkno) { return tableRow(server(), "A", pkno); }
    // Sets fields of a table in the source of this run only, and repaints the plan.
    void setHere(long pkno, const std::vector<db::FieldAssignment>& values) {
        const TableWrite w = store(server()).updateTable(QStringLiteral("A"), pkno, values);
        ASSERT_TRUE(w.ok && w.rows == 1) << w.error;
    }
    void redraw() { ASSERT_TRUE(host_->drawArea()); }
    // The order form writes the table's state into its row.
    void orderFormWrites(long pkno, std::vector<db::FieldAssignment> values) {
        dialogs.expect(QStringLiteral("output4"), [this, pkno, values](const auto&, QVariantMap&) { setHere(pkno, values); });
    }
    // The split dialog leaves one row per table: number, top, left, width, height.
    struct SplitRow {
        const char* tableno;
        int top, left, width, height;
    };
    void splitInto(std::vector<SplitRow> rows) {
        dialogs.expect(QStringLiteral("sptable"), [this, rows](const auto& call, QVariantMap&) {
            db::Cursor* work = session.cursor(call.arguments.at(4).toString().toStdString());
            ASSERT_TRUE(work);
            for (const SplitRow& r : rows) {
                work->appendBlank();
                work->replace("tableno", db::Value::character(r.tableno));
                work->replace("tbtop", db::Value::numeric(r.top));
                work->replace("tbleft", db::Value::numeric(r.left));
                work->replace("tbwidth", db::Value::numeric(r.width));
                work->replace("tbheight", db::Value::numeric(r.height));
                work->replace("tbpamt", db::Value::numeric(3));
                ASSERT_TRUE(work->tableUpdate().ok());
            }
            if (afterSplitDialog) afterSplitDialog();
        });
    }
    void expectMessage(char kind, const char* pattern, int answer = 1) {
        messages.expect(QLatin1Char(kind), QRegularExpression::escape(QString::fromUtf8(pattern).trimmed()), answer);
    }
    long areaNumber(const char* area = "A") {
        const TableRows r = store(server()).select("tsarea", "LTRIM(RTRIM(areano)) = ?", {db::Value::character(area)});
        return r.first() ? rowLong(*r.first(), "imaxno") : -1;
    }
    // Makes the next write of this run's source fail: the nth row write locally, the nth
    // statement on the server (counted from now).
    void failNext(long localWrite, long serverStatement) {
        if (server()) {
            faulty.resetCount();
            faulty.failStatementNumber = serverStatement;
        } else {
            session.setFaultInjection({localWrite, false});
        }
    }

    std::function<void()> afterSplitDialog;  // runs as the split dialog closes
    std::unique_ptr<TableStandIn> host_;
};

inline std::string sourceName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; }

}  // namespace orlex::pos::testing
