// Saving a transfer: the six tables written with their numbers and marks, per-period
// voucher numbering, every refusal leaving tables and registers as they were.
#include "accounting/tests/SaveFixture.h"

#include "accounting/TransferMessages.h"

namespace orlex::accounting::testing {
namespace {

using std::string;
using strings = std::vector<std::string>;

class SaveTest : public SaveFixture {};

TEST_F(SaveTest, SlipS1WritesTheSixTables) {
    // The slip goes in without a number; the saver takes one slip number and two voucher numbers,
    // one voucher for each asset.
    const SaveResult r = save(s1());
    ASSERT_EQ(r.status, TransferStatus::Done) << (r.messages.empty() ? "" : r.messages.front());
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.standOn, "T24030008");
    // The returned slip carries the new number, so the form can show it without reading the tables
    // again.
    EXPECT_EQ(r.slip.header.astaccno, "T24030008");
    EXPECT_EQ(snapshot(), "1/2/4/2/4/11 as:24030008 ga:2024031502");

    // Fields are joined in SQL with ||, which gives NULL if a part is NULL, so these comparisons
    // also show that the joined fields hold a value.
    EXPECT_EQ(column("SELECT astaccno || ' ' || kindno || ' ' || modelno FROM astacc"), strings{"T24030008 K1 M01"});
    EXPECT_EQ(column("SELECT line_no || ' ' || astno || ' ' || secno || ' ' || accno || ' ' || depcost || ' ' || "
                     "astaccno FROM astaitem ORDER BY line_no"),
              (strings{"1.0 A0001   1.0 2024031501 1000.0 T24030008", "2.0 A0002   1.0 2024031502 250.0 T24030008"}));
    EXPECT_EQ(column("SELECT accno || ' ' || line_no || ' ' || itemno || ' ' || pricea || '/' || priceb || ' ' || "
                     "astaccno FROM accitem ORDER BY accno, line_no"),
              (strings{"2024031501 1.0 6120-001 1000.0/0.0 T24030008", "2024031501 2.0 1591-001 0.0/1000.0 T24030008",
                       "2024031502 1.0 6120-001 250.0/0.0 T24030008", "2024031502 2.0 1591-001 0.0/250.0 T24030008"}));
    // The voucher date is the transfer date and the entry date is the fixture's today. The memo
    // joins asset name and code, and the asset code also goes into tradeno. Nothing after the bar
    // means that dc, itemno and checkman are stored as empty text.
    EXPECT_EQ(column("SELECT accno || ' ' || accdate || ' ' || indate || ' ' || tpricea || '/' || tpriceb || ' ' || "
                     "memo || ' ' || deptno || ' ' || tradeno || ' ' || titleno || ' ' || acsource || '|' || dc || "
                     "itemno || checkman FROM acc ORDER BY accno"),
              (strings{"2024031501 20240315 20240320 1000.0/1000.0 筆電-A0001 D1 A0001 C1 固折轉帳|",
                       "2024031502 20240315 20240320 250.0/250.0 印表機-A0002 D1 A0002 C1 固折轉帳|"}));
    // Each ledger line repeats its voucher's memo, department and asset code, and the two lines of
    // a voucher carry the same amount on opposite sides.
    EXPECT_EQ(column("SELECT accno || ' ' || line_no || ' ' || itemno || ' ' || pricea || '/' || priceb || ' ' || "
                     "memo || ' ' || deptno || ' ' || tradeno || '|' || dc || source || supno FROM acitem "
                     "ORDER BY accno, line_no"),
              (strings{"2024031501 1.0 6120-001 1000.0/0.0 筆電-A0001 D1 A0001|",
                       "2024031501 2.0 1591-001 0.0/1000.0 筆電-A0001 D1 A0001|",
                       "2024031502 1.0 6120-001 250.0/0.0 印表機-A0002 D1 A0002|",
                       "2024031502 2.0 1591-001 0.0/250.0 印表機-A0002 D1 A0002|"}));
}

TEST_F(SaveTest, KeptRowsRenumberedAndVouchersMarkTheirRows) {
    addAsset("A0003", "伺服器", "D1");
    addScheduleRow("A0003", 1, "300", day(2024, 3, 31));
    // The rows come in an order that is not that of the asset codes, with gaps in their line
    // numbers, as after rows were removed in the form.
    TransferSlip slip = built({loaded("A0003", 1, "300", day(2024, 3, 31), 5), loaded("A0001", 1, "1000", day(2024, 3, 31), 7),
                               loaded("A0002", 1, "250", day(2024, 3, 31), 9)});
    slip.rows[1].depdate = day(2024, 3, 28);  // a row's own date is written back to its schedule row
    ASSERT_EQ(save(slip).status, TransferStatus::Done);
    EXPECT_EQ(snapshot(), "1/3/6/3/6/111 as:24030008 ga:2024031503");
    EXPECT_EQ(column("SELECT line_no || ' ' || astno FROM astaitem ORDER BY line_no"),
              (strings{"1.0 A0003", "2.0 A0001", "3.0 A0002"}));
    EXPECT_EQ(column("SELECT astno || ' ' || depdate FROM aspitem ORDER BY astno"),
              (strings{"A0001 20240328", "A0002 20240331", "A0003 20240331"}));

    // A row unticked after the build is not stored, but its voucher still marks its row.
    addScheduleRow("A0001", 2, "1000", day(2024, 3, 31));
    addScheduleRow("A0002", 2, "250", day(2024, 3, 31));
    slip = built({loaded("A0001", 2, "1000", day(2024, 3, 31), 1), loaded("A0002", 2, "250", day(2024, 3, 30), 2)});
    // The rows and the built lines part here: the row is dropped from the slip while its voucher
    // lines stay in the slip.
    slip.rows[1].astaccmark = 0;
    const SaveResult r = save(slip);
    ASSERT_EQ(r.status, TransferStatus::Done);
    // One slip row is stored, yet vouchers go from 3 to 5 and marks from 3 to 5, because both
    // follow the lines and not the ticked rows.
    EXPECT_EQ(count("astaitem", "astaccno = 'T24030009'"), 1);
    EXPECT_EQ(count("acc"), 5);
    EXPECT_EQ(count("aspitem", "accmark = 1"), 5);
}

TEST_F(SaveTest, OwnVoucherDatesAreNumberedInTheirOwnPeriods) {
    // With this setting each voucher takes its row's own date, so one slip can reach into several
    // numbering periods.
    settings.voucherDateSource = "1";
    addScheduleRow("A0001", 2, "1000", day(2024, 2, 29));
    addScheduleRow("A0001", 3, "1000", day(2024, 1, 31));
    // The last number used on 29 February is 07, while 31 January has no register row yet.
    registerRows("seqno", {"2024022907"});
    const TransferSlip slip = built({loaded("A0001", 2, "1000", day(2024, 2, 29), 1),
                                     loaded("A0001", 3, "1000", day(2024, 1, 31), 2),
                                     loaded("A0002", 1, "250", day(2024, 2, 29), 3)});
    ASSERT_EQ(save(slip).status, TransferStatus::Done);
    // The two vouchers of 29 February go on with 08 and 09, although a January row stands between
    // them in the slip, and 31 January starts at 01.
    EXPECT_EQ(column("SELECT accno || ' ' || accdate FROM acc ORDER BY accno"),
              (strings{"2024013101 20240131", "2024022908 20240229", "2024022909 20240229"}));
    // Each day keeps a register row of its own, and no row appears for the transfer date, which
    // numbered nothing here.
    EXPECT_EQ(column("SELECT seqno FROM seqno ORDER BY seqno"), (strings{"2024013101", "2024022909"}));
}

TEST_F(SaveTest, LongDepartmentsAskAndReachTheLedgerCutToTwo) {
    // D001 is longer than the two characters the ledger takes, so the save has to ask before it
    // cuts it.
    addAsset("A0009", "冷氣", "D001");
    addScheduleRow("A0009", 1, "80", day(2024, 3, 31));
    const TransferSlip slip = built({loaded("A0009", 1, "80", day(2024, 3, 31), 1)});
    const string before = snapshot();
    SaveResult r = save(slip, false);
    // Answering no refuses the save without a message, since the user made the choice.
    EXPECT_EQ(r.status, TransferStatus::Refused);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(questions, strings{string(messages::kDepartmentQuestion) + "[D001]"});
    // The question comes before any number is taken: a no costs no serial.
    EXPECT_EQ(snapshot(), before);
    r = save(slip, true);
    ASSERT_EQ(r.status, TransferStatus::Done);
    // Voucher and ledger lines get the first two characters, D0, while the slip's own entries keep
    // the full D001.
    EXPECT_EQ(column("SELECT deptno FROM acc"), strings{"D0"});
    EXPECT_EQ(column("SELECT DISTINCT deptno FROM acitem"), strings{"D0"});
    EXPECT_EQ(column("SELECT DISTINCT deptno FROM accitem"), strings{"D001"});
}

TEST_F(SaveTest, EveryRefusalLeavesTablesAndRegistersUnchanged) {
    addScheduleRow("A0005", 1, "10", day(2024, 3, 31));
    {
        // Sets the mark straight in the table, so A0005 counts as transferred without a slip that
        // refers to it.
        db::Cursor* c = session->use("aspitem", "_mark");
        ASSERT_TRUE(c->locate([](const db::Cursor& row) { return row.value("astno").text() == "A0005"; }));
        ASSERT_TRUE(c->replace("accmark", num("1")).ok());
        session->close("_mark");
    }
    // A slip number already in use, for the typed-number case.
    insert("astacc", {{{"astaccno", txt("X001")}}});
    // Nine serials are left on the transfer date, enough for the two vouchers of each slip, so
    // this row causes no refusal by itself.
    registerRows("seqno", {"2024031590"});
    const string before = snapshot();
    const string missing = string(messages::kRowMissingBefore);
    struct Case {
        const char* what;
        // Changes the slip, the settings or both; the rest of the slip stays valid, so the
        // expected message belongs to that one change.
        std::function<void(TransferSlip&, TransferSettings&)> arrange;
        strings expected;
    };
    // Every case must be stopped before a number is taken. The cases also fix which message is
    // given when more than one rule might apply.
    const Case cases[] = {
        {"no line", [](TransferSlip& s, TransferSettings&) { s.lines.clear(); }, {string(messages::kNoLines)}},
        {"no model", [](TransferSlip& s, TransferSettings&) { s.header.modelno = ""; }, {string(messages::kNoModel)}},
        {"format 1 without numbers",
         [](TransferSlip& s, TransferSettings& t) {
             // Under this format a line without a voucher number is refused for that reason; the
             // same empty line under format 2, in a later case, is refused for its zero amount.
             t.voucherFormat = "1";
             s.lines.push_back({});
         },
         {string(messages::kTypedVoucherNumbers)}},
        {"slip unbalanced", [](TransferSlip& s, TransferSettings&) { s.lines[0].pricea = dec("999"); },
         {string(messages::kUnbalanced)}},
        {"one voucher unbalanced",
         [](TransferSlip& s, TransferSettings&) {
             // The credits 1000 and 250 become 900 and 350. The slip total is still 1250 on both
             // sides, so just the check by voucher can find it, and it names the first one, 001.
             s.lines[1].priceb = dec("900");
             s.lines[3].priceb = dec("350");
         },
         {string(messages::kUnbalanced) + " 暫編碼 001"}},
        {"unbalanced after rounding", [](TransferSlip& s, TransferSettings&) { s.lines[0].pricea = dec("1000.005"); },
         {string(messages::kUnbalanced)}},
        {"an empty line", [](TransferSlip& s, TransferSettings&) { s.lines.push_back({}); },
         {string(messages::kZeroAmount)}},
        {"no transfer date", [](TransferSlip& s, TransferSettings&) { s.header.datadate = {}; },
         {string(messages::kNoTransferDate)}},
        {"no voucher date",
         [](TransferSlip& s, TransferSettings& t) {
             // The date is taken from the lines in this setting. Both lines of the voucher are
             // cleared, because lines that differ within one voucher are refused for another
             // reason.
             t.voucherDateSource = "1";
             s.lines[0].accdate = {};
             s.lines[1].accdate = {};
         },
         {string(messages::kNoVoucherDate)}},
        {"bad slip mode", [](TransferSlip&, TransferSettings& t) { t.slipMode = "9"; }, {string(messages::kNumberSettings)}},
        {"bad voucher format", [](TransferSlip&, TransferSettings& t) { t.voucherFormat = "4"; },
         {string(messages::kNumberSettings)}},
        {"typed number blank", [](TransferSlip&, TransferSettings& t) { t.slipMode = "1"; },
         {string(messages::kNoSlipNumber)}},
        {"typed number used",
         [](TransferSlip& s, TransferSettings& t) {
             // The number has to be typed in this mode, and X001 is the one stored above.
             t.slipMode = "1";
             s.header.astaccno = "X001";
         },
         {string(messages::kSlipNumberExists)}},
        {"lines of a voucher differ", [](TransferSlip& s, TransferSettings&) { s.lines[1].memo = "other"; },
         {string(messages::kInconsistentBefore) + "暫編碼 001" + string(messages::kInconsistentAfter)}},
        {"schedule rows missing",
         [](TransferSlip& s, TransferSettings&) {
             // Both lines of each voucher are changed together to keep the voucher consistent. One
             // row fails on its asset and the other on its period, and both are reported in one
             // answer.
             s.lines[0].astno = s.lines[1].astno = "A0404";
             s.lines[2].secno = s.lines[3].secno = "  7.0";
         },
         {missing + "A0404#  1.0" + string(messages::kRowMissingOnSave),
          missing + "A0002#  7.0" + string(messages::kRowMissingOnSave)}},
        {"a row transferred already",
         [](TransferSlip& s, TransferSettings&) { s.lines[2].astno = s.lines[3].astno = "A0005"; },
         {string(messages::kAlreadyTransferred)}},
        {"slip serials used up", [](TransferSlip& s, TransferSettings&) { s.header.datadate = day(2099, 3, 1); },
         {string(messages::kSlipSerialsUsedBefore) + "T9903" + string(messages::kSerialsUsedAfter)}},
        {"voucher serials used up", [](TransferSlip&, TransferSettings& t) { t.voucherFormat = "1"; },
         {string(messages::kVoucherSerialsUsedBefore) + "0240315" + string(messages::kSerialsUsedAfter)}},
    };
    // March 2099 is used up at its four-digit serial 9999; slips dated in 2024 are not touched by
    // this row.
    registerRows("seqnoasc", {"99039999"});
    // In format 1 the serial has three digits, so just 999 is left while the slip needs two
    // vouchers. The save is refused as a whole, and the slip register must not move either.
    registerRows("seqno", {"0240315998"});
    // Taken after the used-up rows are in place; this is the state each case must leave behind.
    const string registers = snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferSlip slip = s1();
        // The settings belong to the fixture and save() reads them, so each case's change is
        // undone right after its save.
        const TransferSettings saved = settings;
        c.arrange(slip, settings);
        const SaveResult r = save(slip);
        settings = saved;
        EXPECT_EQ(r.status, TransferStatus::Refused);
        EXPECT_EQ(r.messages, c.expected);
        // The slip handed back has as many lines as the one sent in, so the user can correct it
        // and save again.
        EXPECT_EQ(r.slip.lines.size(), slip.lines.size()) << "the form keeps its input";
        EXPECT_EQ(snapshot(), registers);
    }
    // Confirms that the two extra register rows really show in the snapshot, so the comparison in
    // the loop does cover the registers.
    EXPECT_NE(before, registers);
}

}  // namespace
}  // namespace orlex::accounting::testing
