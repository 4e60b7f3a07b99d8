// Voucher build: one voucher per ticked row, lines from the model, codes, memo, dates,
// amounts to the ledger's two decimals, the rebuild question and the refusals.
#include "accounting/tests/TransferFixture.h"

#include "accounting/TransferMessages.h"
#include "accounting/TransferSource.h"
#include "accounting/VoucherBuilder.h"

#include <map>

namespace orlex::accounting::testing {
namespace {

// Checks the voucher builder purely in memory, then the two table readers against real containers.
// For the builder, one helper makes a complete request from rows, another runs it with a canned
// answer and records the questions asked, and a third flattens the resulting lines into strings to
// compare. The asset map, the answer and the recorded questions are shared through captured
// pointers to the fixture, so a test can change them between builds. Questions pile up over the
// builds of one test until it clears them. The reader test inserts its rows through the transfer
// fixture and reads them back.
SlipRow rowOf(const std::string& astno, const char* depcost, int period = 1, text::Date depdate = day(2024, 3, 31)) {
    SlipRow row;
    row.astno = astno;
    row.secno = periodText(period);
    row.depcost = dec(depcost);
    row.depdate = depdate;
    return row;
}

class VoucherBuildTest : public ::testing::Test {
protected:
    VoucherBuildInput input(std::vector<SlipRow> rows) {
        VoucherBuildInput in;
        in.header.astaccno = "T24030008";
        in.header.datadate = day(2024, 3, 15);
        in.header.modelno = "M01";
        in.rows = std::move(rows);
        // The last two numbers decide the side: with a cost of 1000 the first line comes out as
        // debit 1000, credit 0 and the second as debit 0, credit 1000.
        in.model = {{1, "6120-001", 1, 0}, {2, "1591-001", 0, 2}};
        // Looks in the map when called, not when the input is made, so a later change to `assets`
        // also reaches an input that already exists.
        in.asset = [this](const std::string& astno) -> std::optional<AssetFields> {
            const auto it = assets.find(astno);
            return it == assets.end() ? std::nullopt : std::optional<AssetFields>(it->second);
        };
        in.today = day(2024, 3, 20);
        return in;
    }
    VoucherBuildResult build(const VoucherBuildInput& in, const char* dateSource = "0") {
        return VoucherBuilder(settingsOf("1", "3", "T", "2", dateSource)).build(in, [this](std::string_view q) {
            questions.emplace_back(q);
            return answer;
        });
    }
    // "code|line|account|debit|credit" of every line.
    static std::vector<std::string> summary(const std::vector<VoucherLine>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines)
            out.push_back(l.accno + "|" + l.line_no.toString() + "|" + l.itemno + "|" + l.pricea.toString() + "|" +
                          l.priceb.toString());
        return out;
    }

    // The blanks around this name are deliberate: the expected memo "筆電-A0001" shows that they are
    // trimmed.
    std::map<std::string, AssetFields> assets{{"A0001", {" 筆電 ", "D1", "C1"}},
                                              {"A0002", {"印表機", "D2", "C1"}},
                                              {"ASSET-LONGER-THAN-10", {"伺服器", "D3", "C2"}}};
    std::vector<std::string> questions;
    // The reply to every question; true stands for Yes.
    bool answer = true;
};

TEST_F(VoucherBuildTest, OneVoucherPerTickedRowOneLinePerModelLine) {
    // Given against asset order on purpose: codes are numbered by asset number, so A0001 gets 001
    // although it comes second.
    auto in = input({rowOf("A0002", "250"), rowOf("A0001", "1000")});
    const VoucherBuildResult r = build(in);
    ASSERT_EQ(r.status, TransferStatus::Done);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(summary(r.lines), (std::vector<std::string>{"暫編碼 001|1|6120-001|1000|0", "暫編碼 001|2|1591-001|0|1000",
                                                          "暫編碼 002|1|6120-001|250|0", "暫編碼 002|2|1591-001|0|250"}));
    const VoucherLine& first = r.lines.front();
    EXPECT_EQ(first.memo, "筆電-A0001");
    EXPECT_EQ(first.deptno, "D1");
    EXPECT_EQ(first.titleno, "C1");
    EXPECT_EQ(first.tradeno, "A0001");
    EXPECT_EQ(first.secno, "  1.0");
    EXPECT_EQ(first.astaccno, "T24030008");
    // The header's date, not the row's default of 31 March, because the date source is "0" here.
    EXPECT_EQ(first.accdate, day(2024, 3, 15));
    EXPECT_EQ(first.indate, day(2024, 3, 20));
    // Each row carries its voucher's code, the page order of the rows kept.
    EXPECT_EQ(r.rows[0].accno, "暫編碼 002");
    EXPECT_EQ(r.rows[1].accno, "暫編碼 001");
    // The input holds no earlier lines, so there is nothing to ask about.
    EXPECT_TRUE(questions.empty());
}

TEST_F(VoucherBuildTest, AmountsDatesAndTextsOfTheLines) {
    // The costs exercise rounding to two decimals: 1000.3333 becomes 1000.33, and the half in
    // 0.005 goes up to 0.01.
    auto in = input({rowOf("ASSET-LONGER-THAN-10", "1000.3333", 2, day(2024, 2, 29)),
                     rowOf("A0001", "900", 1, day(2024, 1, 31)), rowOf("A0001", "0.005", 2, day(2024, 2, 29)),
                     rowOf("B-MISSING", "10", 1)});
    // Unticks the last row, which therefore gets no voucher and keeps an empty code.
    in.rows[3].astaccmark = 0;
    const VoucherBuildResult r = build(in, "1");
    ASSERT_EQ(r.status, TransferStatus::Done);
    // By asset number, the two periods of A0001 in page order; the unticked row makes none.
    EXPECT_EQ(summary(r.lines), (std::vector<std::string>{
                                    "暫編碼 001|1|6120-001|900|0", "暫編碼 001|2|1591-001|0|900",
                                    "暫編碼 002|1|6120-001|0.01|0", "暫編碼 002|2|1591-001|0|0.01",
                                    "暫編碼 003|1|6120-001|1000.33|0", "暫編碼 003|2|1591-001|0|1000.33"}));
    EXPECT_EQ(r.lines[0].accdate, day(2024, 1, 31)) << "mark 343 \"1\": the row's own date";
    // Each voucher has two lines, so indexes 0, 2 and 4 are the first lines of the three vouchers.
    EXPECT_EQ(r.lines[2].accdate, day(2024, 2, 29));
    // The asset number is cut to its first ten characters.
    EXPECT_EQ(r.lines[4].tradeno, "ASSET-LONG");
    EXPECT_EQ(r.rows[3].accno, "");

    // A missing asset: blank fields and a memo that begins with "-"; a long name is cut
    // at a character boundary within 50 Big5 bytes.
    assets.erase("A0001");
    // 47 single-byte letters and two characters of two bytes make 51 bytes, one over the limit.
    // The first character ends at byte 49 and stays; the second is dropped whole, and no room is
    // left for the asset number.
    assets["ASSET-LONGER-THAN-10"].astname = std::string(47, 'x') + "電腦";
    const VoucherBuildResult again = build(in);
    EXPECT_EQ(again.lines[0].memo, "-A0001");
    EXPECT_EQ(again.lines[0].deptno, "");
    EXPECT_EQ(again.lines[4].memo, std::string(47, 'x') + "電");
}

TEST_F(VoucherBuildTest, RefusalsAndTheRebuildQuestion) {
    // No ticked row: no line, no message.
    auto in = input({rowOf("A0001", "1000")});
    in.rows[0].astaccmark = 0;
    VoucherBuildResult r = build(in);
    EXPECT_EQ(r.status, TransferStatus::Done);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(r.messages.empty());

    in = input({rowOf("A0001", "1000")});
    // A number of blanks only counts as missing.
    in.header.modelno = " ";
    r = build(in);
    EXPECT_EQ(r.status, TransferStatus::Refused);
    EXPECT_EQ(r.messages, std::vector<std::string>{std::string(messages::kModelMissing)});

    // Lines exist: No keeps them, Yes with a model of no lines leaves none.
    in = input({rowOf("A0001", "1000")});
    // This inner build starts without lines and asks nothing, so the next one leaves exactly one
    // question in the list.
    in.lines = build(in).lines;
    answer = false;
    r = build(in);
    EXPECT_EQ(r.status, TransferStatus::Refused);
    // Answering No hands the two existing lines back unchanged.
    EXPECT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(questions, std::vector<std::string>{std::string(messages::kRebuildQuestion)});
    answer = true;
    in.model.clear();
    r = build(in);
    EXPECT_EQ(r.status, TransferStatus::Refused);
    EXPECT_EQ(r.messages, std::vector<std::string>{std::string(messages::kModelWithoutLines)});
    // Refused does not imply that the lines survive: after Yes the old ones are gone even though
    // no new ones could be made.
    EXPECT_TRUE(r.lines.empty());

    // A thousand vouchers are refused before the question and before any line changes.
    questions.clear();
    std::vector<SlipRow> many;
    // Starting at 10000 keeps the numbers distinct and equally long, A10000 to A10999.
    for (int i = 0; i < 1000; ++i) many.push_back(rowOf("A" + std::to_string(10000 + i), "1"));
    in = input(many);
    // Two existing lines would normally raise the rebuild question, so the empty question list
    // below proves that the limit is tested first.
    in.lines = build(input({rowOf("A0001", "1")})).lines;
    questions.clear();
    r = build(in);
    EXPECT_EQ(r.status, TransferStatus::Refused);
    EXPECT_EQ(r.messages, std::vector<std::string>{std::string(messages::kTooManyVouchers)});
    EXPECT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(questions.empty());
    // One row fewer leaves 999, the largest count that is accepted.
    many.pop_back();
    const VoucherBuildResult most = build(input(many));
    EXPECT_EQ(most.status, TransferStatus::Done);
    // ASSERT, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(most.lines.empty()) << "999 vouchers are built";
    EXPECT_EQ(most.lines.back().accno, "暫編碼 999");
}

class TransferSourceTest : public TransferFixture {};

TEST_F(TransferSourceTest, ModelLinesInLineOrderAndAssetsByNumber) {
    insert("modeli", {{{"modelno", txt("M01")}, {"line_no", num("2")}, {"itemno", txt("B")}, {"dbno2", num("2")}},
                      {{"modelno", txt("M02")}, {"line_no", num("1")}, {"itemno", txt("X")}},
                      {{"modelno", txt("M01")}, {"line_no", num("1")}, {"itemno", txt("A2")}, {"dbno1", num("1")}},
                      {{"modelno", txt("M01")}, {"line_no", num("1")}, {"itemno", txt("A1")}, {"dbno1", num("3")}}});
    std::vector<std::string> items;
    for (const ModelLine& l : readModelLines(*session, "M01"))
        items.push_back(l.itemno + "/" + std::to_string(l.dbno1) + "/" + std::to_string(l.dbno2));
    EXPECT_EQ(items, (std::vector<std::string>{"A2/1/0", "A1/3/0", "B/0/2"}));
    // An unknown model gives an empty list, not an error.
    EXPECT_TRUE(readModelLines(*session, "M09").empty());

    insert("asset", {{{"astno", txt("A0001")}, {"astname", txt("筆電")}, {"deptno", txt("D1")}, {"titleno", txt("C1")}}});
    // One number is asked for twice and A0009 has no row, so the map holds a single entry; absent
    // assets are simply left out.
    const auto found = readAssets(*session, {"A0001", "A0009", "A0001"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.at("A0001").astname, "筆電");
    EXPECT_EQ(found.at("A0001").titleno, "C1");
}

}  // namespace
}  // namespace orlex::accounting::testing
