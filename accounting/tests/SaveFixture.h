// The slip S1 of the save and delete tests: two assets with one schedule row each in
// March 2024, a two-line entry model, and the slip as the form builds it.
#pragma once

#include "accounting/tests/TransferFixture.h"

#include "accounting/TransferSaver.h"
#include "accounting/TransferSource.h"
#include "accounting/VoucherBuilder.h"

namespace orlex::accounting::testing {

// Adds the slip's data to the transfer fixture: built() makes a slip as the form would, save()
// stores it and snapshot() shows what changed.
class SaveFixture : public TransferFixture {
protected:
    explicit SaveFixture(bool ledgerElsewhere = false) : TransferFixture(ledgerElsewhere) {
        insert("modeli", {{{"modelno", txt("M01")}, {"line_no", num("1")}, {"itemno", txt("6120-001")}, {"dbno1", num("1")}},
                          {{"modelno", txt("M01")}, {"line_no", num("2")}, {"itemno", txt("1591-001")}, {"dbno2", num("2")}}});
        addAsset("A0001", "筆電", "D1");
        addAsset("A0002", "印表機", "D1");
        addScheduleRow("A0001", 1, "1000", day(2024, 3, 31));
        addScheduleRow("A0002", 1, "250", day(2024, 3, 31));
        // The last slip number used, so the first save in March 2024 gets T24030008.
        registerRows("seqnoasc", {"24030007"});
    }

    void addAsset(const std::string& astno, const std::string& name, const std::string& dept) {
        insert("asset", {{{"astno", txt(astno)}, {"astname", txt(name)}, {"deptno", txt(dept)}, {"titleno", txt("C1")},
                          {"costamo", num("12000")}, {"fixcost", num("1000")}}});
    }
    // The mark is not set here; a new row shows as 0 in snapshot().
    void addScheduleRow(const std::string& astno, int period, const char* depcost, text::Date depdate) {
        insert("aspitem", {{{"astno", txt(astno)}, {"secno", db::Value::numeric(period)}, {"depcost", num(depcost)},
                            {"accdep", num("3000")}, {"depdate", dat(depdate)}, {"tsecno", txt("T" + astno)}}});
    }

    // A slip row as the load makes it from a schedule row.
    static SlipRow loaded(const std::string& astno, int period, const char* depcost, text::Date depdate, int line) {
        SlipRow row;
        row.line_no = line;
        row.astno = astno;
        // The period is kept as text in the form periodText gives, for example "  1.0", and
        // messages print it that way.
        row.secno = periodText(period);
        row.tsecno = "T" + astno;
        row.costamo = dec("12000");
        row.fixcost = dec("1000");
        row.accdep = dec("3000");
        // Follows from the three amounts above: 12000 - 1000 - 3000 = 8000.
        row.undepcost = dec("8000");
        row.depcost = dec(depcost);
        row.depdate = depdate;
        return row;
    }

    // The slip with its rows, built into vouchers over the tables' model and assets.
    TransferSlip built(std::vector<SlipRow> rows, text::Date transferDate = day(2024, 3, 15)) {
        VoucherBuildInput in;
        // Left blank because the save takes the number from the register; tests with typed numbers
        // fill it in afterwards.
        in.header.astaccno = "";
        in.header.datadate = transferDate;
        in.header.astbdate = day(2024, 3, 1);
        in.header.astedate = day(2024, 3, 31);
        in.header.kindno = "K1";
        in.header.modelno = "M01";
        in.header.accdate = transferDate;
        // The argument is moved from here, so the loop below has to read in.rows and not rows.
        in.rows = std::move(rows);
        in.model = readModelLines(*session, "M01");
        std::vector<std::string> astnos;
        for (const SlipRow& r : in.rows) astnos.push_back(r.astno);
        const auto assets = readAssets(*session, astnos);
        // The map is captured by value, so the lookup does not depend on a local; an unknown asset
        // gives nullopt.
        in.asset = [assets](const std::string& astno) -> std::optional<AssetFields> {
            const auto it = assets.find(astno);
            return it == assets.end() ? std::nullopt : std::optional<AssetFields>(it->second);
        };
        // A fixed day in place of the clock, so the entry date stored with the vouchers is the
        // same on every run.
        in.today = day(2024, 3, 20);
        const VoucherBuildResult r = VoucherBuilder(settings).build(in, {});
        EXPECT_EQ(r.status, TransferStatus::Done);
        return {in.header, r.rows, r.lines};
    }
    TransferSlip s1() {
        return built({loaded("A0001", 1, "1000", day(2024, 3, 31), 1), loaded("A0002", 1, "250", day(2024, 3, 31), 2)});
    }

    SaveResult save(const TransferSlip& slip, bool yes = true) {
        // A new saver for each call picks up the settings and hook as the test has set them at
        // that moment.
        TransferSaver saver(*session, *documents, settings);
        if (hook) saver.setBeforeTransaction(hook);
        return saver.save(slip, [this, yes](std::string_view q) {
            questions.emplace_back(q);
            return yes;
        });
    }

    // Counts of the six tables, the marks and both registers.
    std::string snapshot() {
        // The slash-separated counts come in the order of the list below, then one mark digit per
        // schedule row, then the registers. 1/2/4/2/4/11 is one slip with two rows, four entries,
        // two vouchers and four ledger lines, both rows marked.
        std::string out;
        for (const char* t : {"astacc", "astaitem", "accitem", "acc", "acitem"}) out += std::to_string(count(t)) + "/";
        // Record order keeps each digit in the place where its row was added, so a test can tell
        // which row is marked.
        for (const auto& v : column("SELECT accmark FROM aspitem ORDER BY _recno")) out += v;
        for (const auto& v : column("SELECT seqno FROM seqnoasc ORDER BY seqno")) out += " as:" + v;
        for (const auto& v : column("SELECT seqno FROM seqno ORDER BY seqno")) out += " ga:" + v;
        return out;
    }

    // Slip mode 3 with letter T gives T24030008 and voucher format 2 gives 2024031501. Tests
    // change single fields before they call built() or save().
    TransferSettings settings = settingsOf("2", "3", "T", "2", "0");
    // Called by the saver just before its transaction, when the numbers are already taken; left
    // empty, nothing is set on the saver.
    std::function<void()> hook;
    std::vector<std::string> questions;
};

}  // namespace orlex::accounting::testing
