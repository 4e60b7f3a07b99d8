// Transfer and voucher numbers: layouts from a date, the period registers (peek, take,
// restart, exhaustion, foreign rows, numbers the ledger already holds) and slip mode "0".
#include "accounting/tests/TransferFixture.h"

#include "accounting/NumberLayout.h"
#include "accounting/PeriodRegister.h"
#include "accounting/SlipNumbers.h"

namespace orlex::accounting::testing {
namespace {

// The optional is dereferenced without a check, which holds because the date is a valid constant.
const text::Date kMarch15 = *text::Date::make(2024, 3, 15);

// Date type 1 writes the Gregorian year and 0 the year of the Republic of China, 2024 - 1911 =
// 113. Voucher format 2 is a four-digit year, month, day and two-digit serial: 2024031501 or
// 0113031501. Format 0 is the letter A, a two-digit year, month and four-digit serial, so 113
// shortens to 13 in A13030001.
TEST(NumberLayoutTest, FirstNumberOfThePeriodByEveryLayout) {
    struct Case {
        const char* dateType;
        // Tells whether mode is read as the slip mode or as the voucher format.
        bool slip;
        const char* mode;
        const char* letter;
        const char* expected;
    };
    const Case cases[] = {
        {"1", false, "0", " ", "A24030001"},  {"1", false, "1", " ", "0240315001"},
        {"1", false, "2", " ", "2024031501"}, {"1", false, "3", " ", "2403150001"},
        {"1", true, "2", " ", "2024031501"},  {"1", true, "3", "T", "T24030001"},
        {"0", false, "0", " ", "A13030001"},  {"0", false, "1", " ", "1130315001"},
        {"0", false, "2", " ", "0113031501"}, {"0", false, "3", " ", "1303150001"},
        {"1", true, "3", " ", " 24030001"},
    };
    for (const Case& c : cases) {
        // The other mode gets a fixed valid value, so the case depends just on the one it tests.
        const TransferSettings settings = c.slip ? settingsOf(c.dateType, c.mode, c.letter, "0")
                                                 : settingsOf(c.dateType, "2", c.letter, c.mode);
        const auto layout = c.slip ? NumberLayout::forSlip(settings, kMarch15) : NumberLayout::forVoucher(settings, kMarch15);
        ASSERT_TRUE(layout) << c.expected;
        EXPECT_EQ(layout->number(1), c.expected);
    }
    // No layout exists for an unknown format, for an empty date, or for slip mode 1, where the
    // user types the number.
    EXPECT_FALSE(NumberLayout::forVoucher(settingsOf("1", "2", " ", "4"), kMarch15));
    EXPECT_FALSE(NumberLayout::forVoucher(settingsOf("1", "2", " ", "0"), text::Date()));
    EXPECT_FALSE(NumberLayout::forSlip(settingsOf("1", "1", " ", "0"), kMarch15));
}

class RegisterTest : public TransferFixture {
protected:
    // Dereferences the layout, so callers must pass a known format and a real date.
    NumberLayout voucher(const char* format, text::Date date) {
        return *NumberLayout::forVoucher(settingsOf("1", "2", " ", format), date);
    }
};

TEST_F(RegisterTest, TakesCountOnAndRestartsEveryPeriod) {
    // The arguments are the register table, then the ledger table and the field whose existing
    // numbers must be skipped.
    PeriodRegister seqno(*session, "seqno", "acc", "accno");
    const NumberLayout day15 = voucher("2", kMarch15);
    EXPECT_EQ(seqno.peek(day15).numbers, std::vector<std::string>{"2024031501"});
    EXPECT_EQ(count("seqno"), 0) << "a peek stores nothing";
    EXPECT_EQ(seqno.take(day15).numbers, std::vector<std::string>{"2024031501"});
    EXPECT_EQ(seqno.take(day15, 2).numbers, (std::vector<std::string>{"2024031502", "2024031503"}));
    // Three numbers were taken but one row is stored: the period's row is overwritten with the
    // last number given out.
    EXPECT_EQ(column("SELECT seqno FROM seqno"), std::vector<std::string>{"2024031503"});
    // Another day is another period in this layout, so counting restarts at 01 and the row of the
    // 15th stays beside the new one.
    EXPECT_EQ(seqno.take(voucher("2", day(2024, 3, 16))).numbers, std::vector<std::string>{"2024031601"});
    EXPECT_EQ(column("SELECT seqno FROM seqno ORDER BY seqno"),
              (std::vector<std::string>{"2024031503", "2024031601"}));
}

TEST_F(RegisterTest, SlipModeThreeKeepsTheNumberWithoutItsLetter) {
    registerRows("seqnoasc", {"24030007"});
    SlipNumbers slips(*session, *documents, settingsOf("1", "3", "T", "2"));
    // The preview counts nothing, so the take that follows gets the same number. The letter T is
    // added to the number but left out of the register.
    EXPECT_EQ(slips.preview(kMarch15).number, "T24030008");
    EXPECT_EQ(slips.take(kMarch15).number, "T24030008");
    EXPECT_EQ(column("SELECT seqno FROM seqnoasc"), std::vector<std::string>{"24030008"});
}

TEST_F(RegisterTest, ExhaustedPeriodIsRefusedAndTheRowStays) {
    // Format 2 has two serial digits, so 99 is the last number of the day.
    registerRows("seqno", {"2024031599"});
    PeriodRegister seqno(*session, "seqno", "acc", "accno");
    EXPECT_EQ(seqno.peek(voucher("2", kMarch15)).status, RegisterNumbers::Status::Exhausted);
    EXPECT_EQ(seqno.take(voucher("2", kMarch15)).status, RegisterNumbers::Status::Exhausted);
    EXPECT_EQ(column("SELECT seqno FROM seqno"), std::vector<std::string>{"2024031599"});
    // Too few serials left for the count asked: nothing taken either.
    registerRows("seqno", {"2024031697"});
    // After 97 just 98 and 99 are left. Asking for three is refused as a whole, so the two asked
    // for next still fit and the row ends at 99.
    EXPECT_EQ(seqno.take(voucher("2", day(2024, 3, 16)), 3).status, RegisterNumbers::Status::Exhausted);
    EXPECT_TRUE(seqno.take(voucher("2", day(2024, 3, 16)), 2).ok());
    EXPECT_EQ(column("SELECT seqno FROM seqno ORDER BY seqno"), (std::vector<std::string>{"2024031599", "2024031699"}));
}

TEST_F(RegisterTest, RowsOfAnotherLayoutAreIgnoredAndLedgerNumbersSkipped) {
    // None of these but 24030003 fits format 0: one is too long and one has a letter among its
    // digits.
    registerRows("seqno", {"2403150001", "2403X", "24030003"});
    insert("acc", {{{"accno", txt("A24030004")}}, {{"accno", txt("A24030006")}}});
    PeriodRegister seqno(*session, "seqno", "acc", "accno");
    // Counting goes on from 3. The ledger holds 4 and 6, so the three numbers are 5, 7 and 8, and
    // the register row moves to 24030008.
    EXPECT_EQ(seqno.take(voucher("0", kMarch15), 3).numbers,
              (std::vector<std::string>{"A24030005", "A24030007", "A24030008"}));
    EXPECT_EQ(column("SELECT seqno FROM seqno ORDER BY seqno"),
              (std::vector<std::string>{"24030008", "2403150001", "2403X"}));
    // The layout "3" row is its own period's last number.
    EXPECT_EQ(seqno.peek(voucher("3", kMarch15)).numbers, std::vector<std::string>{"2403150002"});
}

// Slip mode 0 counts in the asseqno table without periods, which is why an empty date is accepted
// here.
TEST_F(RegisterTest, SlipModeZeroCarriesTheDocumentCounter) {
    insert("asseqno", {{{"astaseqno", txt("A00120")}}});
    SlipNumbers withA(*session, *documents, settingsOf("1", "0", "A", "2"));
    EXPECT_EQ(withA.preview(text::Date()).number, "A00121");
    SlipNumbers withB(*session, *documents, settingsOf("1", "0", "B", "2"));
    // The preview did not move the counter, so this take also gets 121. The letter comes from the
    // settings and replaces the stored A.
    EXPECT_EQ(withB.take(text::Date()).number, "B00121");
    EXPECT_EQ(column("SELECT astaseqno FROM asseqno"), std::vector<std::string>{"B00121"});

    // The old counter row is removed first, so that the row with the blank letter is the one
    // found.
    expectOk(session->use("asseqno", "_clear")->deleteWhere());
    session->close("_clear");
    insert("asseqno", {{{"astaseqno", txt(" 00009")}}});
    SlipNumbers blank(*session, *documents, settingsOf("1", "0", " ", "2"));
    // A blank letter keeps its place in front of the digits, and the leading zeros are kept as 9
    // turns into 10.
    EXPECT_EQ(blank.take(text::Date()).number, " 00010");
}

}  // namespace
}  // namespace orlex::accounting::testing
