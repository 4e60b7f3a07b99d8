// The reduction and transfer write-backs over real containers: the asset fields each
// writes and leaves, numbering, the batch fill, and two data sessions.
#include "slips/tests/SlipFixture.h"

#include "slips/ReductionSlip.h"
#include "slips/SlipMessages.h"
#include "slips/TransferSlip.h"

namespace orlex::slips::testing {
namespace {

// Both suites work the same way: a test saves a slip through the real slip class, then reads the
// tables back with SQL through the fixture. Here the asset starts at condition C0, and the cost
// figures are set so that a save that touched them would show.
class ReductionTest : public SlipFixture {
protected:
    ReductionTest() {
        // With 302 at "0" a save draws its own number; the typed-number test sets it to "1". The
        // value of 303 is the prefix seen in D00001.
        setMark(302, "0");
        setMark(303, "D");
        // The figures agree with each other: 1000 + 200 - 50 = 1150, and 1150 - 400 leaves the 750
        // the snapshot test expects. The name has 40 characters so that it is longer than the 30
        // the slip keeps.
        asset("A1", {{"condno", txt("C0")}, {"tradeqty", num(3)}, {"getcost", num(1000)}, {"inccost", num(200)},
                     {"descost", num(50)}, {"totcost", num(1150)}, {"tdepcost", num(400)},
                     {"astname", txt(std::string(40, 'N'))}, {"deptno", txt("D01")}, {"inplace", txt("倉庫")}});
        // A schedule row for the asset, there only to prove that saving a reduction leaves it
        // alone.
        insert("aspitem", {{"astno", txt("A1")}, {"secno", num(1)}, {"depcost", num(100)}});
    }
    // An empty stored number saves a new slip and a filled one re-saves that slip. The slip object
    // is built anew on each call, so nothing carries over between saves except what is in the
    // tables.
    SlipResult save(const char* condno, const std::string& stored = {}, const char* astno = "A1") {
        ReductionSlip slip(*session, *documents, numbering(kReductionSlip));
        return slip.save({record({{"astno", txt(astno)}, {"condno", txt(condno)}, {"datadate", dat(day(2024, 3, 1))}}), {}},
                         stored);
    }
};

TEST_F(ReductionTest, SaveWritesOnlyTheConditionIntoTheAsset) {
    const SlipResult saved = save("D1");
    // The first message is printed on failure, guarded because front() on an empty vector is
    // undefined.
    ASSERT_TRUE(saved.done()) << (saved.messages.empty() ? "" : saved.messages.front());
    EXPECT_EQ(saved.tradeno, "D00001");
    EXPECT_TRUE(saved.numberTaken);
    EXPECT_EQ(assetText("A1", "condno"), "D1");
    // Quantity, total cost and accumulated depreciation must still be the constructor's values;
    // only condno may differ.
    EXPECT_EQ(assetNumber("A1", "tradeqty"), text::Decimal(3));
    EXPECT_EQ(assetNumber("A1", "totcost"), text::Decimal(1150));
    EXPECT_EQ(assetNumber("A1", "tdepcost"), text::Decimal(400));
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A1' AND depcost = 100"), 1);
    EXPECT_EQ(text("SELECT condno FROM desset WHERE tradeno = 'D00001'"), "D1");

    // A re-save writes the slip's condition again; an unknown code goes in as it is.
    ASSERT_TRUE(save("ZZ9", "D00001").done());
    EXPECT_EQ(assetText("A1", "condno"), "ZZ9");
    // Still one row: the re-save replaced D00001 instead of adding a slip beside it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM desset"), 1);
    // A slip naming no asset is stored and changes none.
    ASSERT_TRUE(save("D2", {}, "NONE").done());
    EXPECT_EQ(count("SELECT COUNT(*) FROM desset"), 2);
    EXPECT_EQ(assetText("A1", "condno"), "ZZ9");
}

TEST_F(ReductionTest, SnapshotTakesTheCostFiguresAndCutsTheName) {
    const auto snapshot = reductionSnapshot(*session, "A1");
    ASSERT_TRUE(snapshot);
    // The snapshot derives two of its figures: idcost is 200 - 50 = 150, and nvalue is 1150 - 400
    // = 750.
    EXPECT_EQ(snapshot->get("idcost").number(), text::Decimal(150));
    EXPECT_EQ(snapshot->get("totcost").number(), text::Decimal(1150));
    EXPECT_EQ(snapshot->get("nvalue").number(), text::Decimal(750));
    // An unknown asset yields an empty result, so callers have to test it before reading fields.
    EXPECT_FALSE(reductionSnapshot(*session, "NONE"));
    SlipRows slip{record({{"astno", txt("A1")}, {"condno", txt("D1")}}), {}};
    // Every snapshot field goes into the header under its own name, so the save receives the full
    // 40-character name and the cut to 30 can be seen in the stored row.
    for (const auto& [field, value] : snapshot->items()) slip.header.set(field, value);
    ASSERT_TRUE(ReductionSlip(*session, *documents, numbering(kReductionSlip)).save(slip, {}).done());
    EXPECT_EQ(text("SELECT astname FROM desset"), std::string(30, 'N'));
    EXPECT_EQ(number("SELECT nvalue FROM desset"), text::Decimal(750));
}

TEST_F(ReductionTest, TypedNumbersAreCheckedAndAFailedCommitLeavesEverything) {
    // This must come before numbering() is called below, because the numbering is worked out from
    // the marks at that moment.
    setMark(302, "1");
    ReductionSlip slip(*session, *documents, numbering(kReductionSlip));
    // Each call passes an empty stored number, so it counts as a new slip. That is why the second
    // R1 is refused as a duplicate, while the later save that names R1 as stored is accepted as a
    // re-save.
    const auto typed = [&](const char* number) {
        return slip.save({record({{"tradeno", txt(number)}, {"astno", txt("A1")}, {"condno", txt("D1")}}), {}}, {});
    };
    EXPECT_EQ(typed("").messages, std::vector<std::string>{std::string(messages::kNoNumber)});
    ASSERT_TRUE(typed("R1").done());
    const SlipResult again = typed("R1");
    EXPECT_EQ(again.status, SlipStatus::Refused);
    EXPECT_EQ(again.messages, std::vector<std::string>{std::string(messages::kNumberExists)});

    // The fault is armed for this one save and cleared before the checks, so the reads run on a
    // session without it.
    session->setFaultInjection({0, true});
    const SlipResult failed = slip.save({record({{"tradeno", txt("R1")}, {"astno", txt("A1")}, {"condno", txt("X9")}}), {}}, "R1");
    session->setFaultInjection({});
    EXPECT_EQ(failed.status, SlipStatus::Failed);
    EXPECT_EQ(failed.messages, std::vector<std::string>{std::string(messages::kSaveFailed)});
    // X9 must appear in neither table: the slip row and the asset are written together or not at
    // all.
    EXPECT_EQ(assetText("A1", "condno"), "D1");
    EXPECT_EQ(text("SELECT condno FROM desset WHERE tradeno = 'R1'"), "D1");
}

TEST_F(ReductionTest, TwoSessionsPreviewingOneNumberGetTwo) {
    // The session is declared before the helpers and the slip made from it, so it is destroyed
    // after them.
    auto other = openSession();
    core::TableHelpers otherTables(state, messages, *other);
    core::DocumentNumbers otherNumbers(otherTables, messages, *other);
    ReductionSlip here(*session, *documents, numbering(kReductionSlip));
    ReductionSlip there(*other, otherNumbers, numbering(kReductionSlip));
    // A preview reserves nothing, so both sessions are shown D00001. The number is settled on
    // saving, where the second slip finds the first one taken and gets D00002.
    EXPECT_EQ(here.saver().preview(), "D00001");
    EXPECT_EQ(there.saver().preview(), "D00001");
    const SlipRows slip{record({{"astno", txt("A1")}, {"condno", txt("D1")}}), {}};
    EXPECT_EQ(here.save(slip, {}).tradeno, "D00001");
    EXPECT_EQ(there.save(slip, {}).tradeno, "D00002");
}

class TransferTest : public SlipFixture {
protected:
    TransferTest() {
        setMark(306, "0");
        setMark(307, "T");
        // Three identical assets, so any difference after a save comes from the lines. Title T1
        // and the 2024 date also put them inside the batch filter, and the 10 of depreciation is a
        // figure no transfer may overwrite.
        for (const char* a : {"A1", "A2", "A3"})
            asset(a, {{"deptno", txt("D01")}, {"keeperno", txt("K01")}, {"inplace", txt("一樓")}, {"condno", txt("C0")},
                      {"titleno", txt("T1")}, {"getdate", dat(day(2024, 5, 1))}, {"tdepcost", num(10)}});
    }
    // The new values go in under ndeptno, nkeeperno and ninplace, but the condition uses plain
    // condno.
    static db::Record line(int no, const char* astno, const char* dept, const char* keeper, const char* place, const char* cond) {
        return record({{"line_no", num(no)}, {"astno", txt(astno)}, {"ndeptno", txt(dept)}, {"nkeeperno", txt(keeper)},
                       {"ninplace", txt(place)}, {"condno", txt(cond)}});
    }
    SlipResult save(std::vector<db::Record> lines, const std::string& stored = {}) {
        return TransferSlip(*session, *documents, numbering(kTransferSlip))
            .save({record({{"titleno", txt("T1")}, {"datadate", dat(day(2024, 6, 1))}}), std::move(lines)}, stored);
    }
    // Joins department, custodian, location and condition into one string, so a single comparison
    // covers all four.
    std::string where(const char* astno) {
        return assetText(astno, "deptno") + "/" + assetText(astno, "keeperno") + "/" + assetText(astno, "inplace") + "/" +
               assetText(astno, "condno");
    }
};

TEST_F(TransferTest, LinesWriteTheirValuesAndABlankValueKeepsTheAssets) {
    const SlipResult saved = save({line(1, "A1", "", "K02", "二樓", "C1"),     // custodian alone
                                   line(2, "A2", "", "", "", ""),              // none
                                   line(0, "A3", "D03", "K03", "三樓", "C3"),  // never numbered
                                   line(4, "", "D09", "K09", "x", "x"),        // no asset: dropped
                                   line(3, "A1", "D04", "", "四樓", "C4"),     // later line wins
                                   line(5, "A1", "", "", "", "")});            // a blank one keeps it
    ASSERT_TRUE(saved.done());
    EXPECT_EQ(saved.tradeno, "T00001");
    EXPECT_EQ(where("A1"), "D04/K02/四樓/C4");
    EXPECT_EQ(where("A2"), "D01/K01/一樓/C0") << "a blank location or condition keeps the asset's";
    EXPECT_EQ(where("A3"), "D03/K03/三樓/C3");
    // Six lines went in and the one without an asset was dropped, which leaves five. The
    // unnumbered line takes 6, one above the highest number, 5.
    EXPECT_EQ(count("SELECT COUNT(*) FROM astitem WHERE tradeno = 'T00001'"), 5);
    EXPECT_EQ(number("SELECT line_no FROM astitem WHERE astno = 'A3'"), text::Decimal(6)) << "after the highest number";

    // A re-save without a line leaves that asset as written.
    ASSERT_TRUE(save({line(1, "A2", "D05", "K05", "五樓", "C5")}, "T00001").done());
    EXPECT_EQ(where("A3"), "D03/K03/三樓/C3");
    EXPECT_EQ(where("A2"), "D05/K05/五樓/C5");
    // The five stored lines were replaced by the single new one, yet the assets of the removed
    // lines are not moved back.
    EXPECT_EQ(count("SELECT COUNT(*) FROM astitem"), 1);
    EXPECT_EQ(assetNumber("A1", "tdepcost"), text::Decimal(10));
}

TEST_F(TransferTest, AFailedCommitLeavesSlipAndAssets) {
    ASSERT_TRUE(save({line(1, "A1", "D02", "K02", "x", "C1")}).done());
    session->setFaultInjection({0, true});
    const SlipResult failed = save({line(1, "A1", "D03", "K03", "y", "C2"), line(2, "A2", "D03", "K03", "y", "C2")}, "T00001");
    session->setFaultInjection({});
    EXPECT_EQ(failed.status, SlipStatus::Failed);
    EXPECT_EQ(failed.messages, std::vector<std::string>{std::string(messages::kSaveFailed)});
    // A1 keeps what the first save wrote and A2, which only the failed save named, still has its
    // starting values. The slip also keeps its one line.
    EXPECT_EQ(where("A1"), "D02/K02/x/C1");
    EXPECT_EQ(where("A2"), "D01/K01/一樓/C0");
    EXPECT_EQ(count("SELECT COUNT(*) FROM astitem"), 1);
}

TEST_F(TransferTest, SaveAfterAnotherSessionsPostingKeepsIt) {
    auto other = openSession();
    TransferSlip slip(*session, *documents, numbering(kTransferSlip));
    // The hook runs during save(), so the other session's posting lands after this slip was made
    // and before it writes. A save that wrote back a whole asset record read earlier would lose
    // the 90; writing only the transfer fields gives 10 + 90 = 100.
    slip.saver().setBeforeTransaction([&] {
        db::Params p;
        p.set("a", txt("A1"));
        ASSERT_TRUE(db::updateWhere(*other, "asset", {db::FieldAssignment::add("tdepcost", num(90))}, "astno = :a", p).ok());
    });
    ASSERT_TRUE(slip.save({record({}), {line(1, "A1", "D02", "K02", "x", "C1")}}, {}).done());
    EXPECT_EQ(assetNumber("A1", "tdepcost"), text::Decimal(100));
    EXPECT_EQ(assetText("A1", "deptno"), "D02");
}

TEST_F(TransferTest, BatchFillTakesOneYearAndOneCompanyInAssetOrder) {
    // B2 goes in before B1 so that insertion order differs from asset order. B1 and B2 sit on the
    // first and last day of the range, B0 is one day too early, and B9 has another title.
    asset("B2", {{"titleno", txt("T1")}, {"getdate", dat(day(2024, 12, 31))}, {"deptno", txt("D07")}, {"keeperno", txt("K07")},
                 {"inplace", txt("B棟")}, {"condno", txt("C7")}});
    asset("B1", {{"titleno", txt("T1")}, {"getdate", dat(day(2024, 1, 1))}});
    asset("B0", {{"titleno", txt("T1")}, {"getdate", dat(day(2023, 12, 31))}});
    asset("B9", {{"titleno", txt("T2")}, {"getdate", dat(day(2024, 6, 1))}});
    BatchFilter f;
    f.from = day(2024, 1, 1);
    f.to = day(2024, 12, 31);
    f.titleno = "T1";
    f.newKeeperno = "K08";
    const auto lines = batchFillLines(*session, f);
    std::vector<std::string> got;
    for (const db::Record& l : lines)
        got.push_back(numberOf(l, "line_no").toString() + ":" + textOf(l, "astno") + ":" + textOf(l, "ndeptno") + ":" +
                      textOf(l, "nkeeperno"));
    // The department between the last two colons is blank because the filter sets only a new
    // custodian. That blank is what makes the later save keep each asset's department.
    EXPECT_EQ(got, (std::vector<std::string>{"1:A1::K08", "2:A2::K08", "3:A3::K08", "4:B1::K08", "5:B2::K08"}));
    // B2, the last day's asset, carries its own values (checked in a step of its own, so
    // that a missing line fails here and the checks below still run).
    [&] {
        ASSERT_EQ(lines.size(), 5u);
        // The o fields hold the asset's present values, while location and condition are copied
        // into the fields the save will write.
        EXPECT_EQ(textOf(lines[4], "odeptno"), "D07");
        EXPECT_EQ(textOf(lines[4], "okeeperno"), "K07");
        EXPECT_EQ(textOf(lines[4], "ninplace"), "B棟");
        EXPECT_EQ(textOf(lines[4], "condno"), "C7");
    }();

    // Saved as filled, a new custodian alone keeps every department.
    ASSERT_TRUE(save(lines).done());
    EXPECT_EQ(where("B2"), "D07/K08/B棟/C7");
    EXPECT_EQ(where("A1"), "D01/K08/一樓/C0");

    // The save above moved B2 from K07 to K08, so the old custodian now matches nothing. The
    // custodian is cleared before the department is set, otherwise both conditions would apply and
    // B2 would be missed again.
    f.keeperno = "K07";
    EXPECT_EQ(batchFillLines(*session, f).size(), 0u) << "B2 has K08 now";
    f.keeperno.clear();
    f.deptno = "D07";
    EXPECT_EQ(batchFillLines(*session, f).size(), 1u);
}

}  // namespace
}  // namespace orlex::slips::testing
