// The transfer save: checks, numbers, plan, one transaction.
#include "accounting/TransferSaver.h"

#include "accounting/NumberLayout.h"
#include "accounting/PeriodRegister.h"
#include "accounting/SavePlan.h"
#include "accounting/SlipNumbers.h"
#include "accounting/TransferMessages.h"
#include "accounting/TransferRecords.h"
#include "accounting/TransferSource.h"
#include "accounting/TransferWrites.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

#include <map>
#include <set>

namespace orlex::accounting {

namespace {

using text::exactEquals;
using text::rtrim;

// Saves a transfer slip in stages whose order matters. First come the checks, which only read the
// slip tables and can refuse freely; then the slip and voucher numbers are taken, which cannot be
// given back; then planSave works out the rows, and one transaction writes them and marks the
// schedule. Because other workstations can act between the stages, the typed slip number and the
// schedule marks are tested again inside the transaction. This helper accepts exactly one digit
// from 0 to 3.
bool isNumberMode(const std::string& mark) { return mark.size() == 1 && mark[0] >= '0' && mark[0] <= '3'; }

// Compares the fields that must be the same throughout one voucher. Account item and amounts are
// left out because they differ from line to line.
bool agrees(const VoucherLine& a, const VoucherLine& b) {
    return a.accdate == b.accdate && a.indate == b.indate && exactEquals(a.titleno, b.titleno) &&
           exactEquals(a.deptno, b.deptno) && exactEquals(a.astno, b.astno) && exactEquals(a.secno, b.secno) &&
           exactEquals(a.tradeno, b.tradeno) && exactEquals(a.memo, b.memo);
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ",") + t;
    return out;
}

// The vouchers that one period's register numbers, in voucher order.
struct PeriodVouchers {
    NumberLayout layout;
    // Codes the vouchers carry before numbering. Their order counts: the number at index i goes to
    // the code at index i.
    std::vector<std::string> codes;
};

}  // namespace

TransferSaver::TransferSaver(db::DataSession& session, core::DocumentNumbers& documents, TransferSettings settings)
    : session_(session), documents_(documents), settings_(std::move(settings)) {}

SaveResult TransferSaver::save(const TransferSlip& slip, const Question& ask) {
    SaveResult result;
    // Refusals and failures return the slip as it was given; only a completed save replaces it
    // with the planned one.
    result.slip = slip;
    const auto refuse = [&result](std::vector<std::string> texts) {
        result.status = TransferStatus::Refused;
        result.messages = std::move(texts);
        return result;
    };
    const auto fail = [&result](std::vector<std::string> texts) {
        result.status = TransferStatus::Failed;
        result.messages = std::move(texts);
        return result;
    };
    const auto text = [](std::string_view t) { return std::string(t); };
    const SlipHeader& header = slip.header;

    // ---- the checks, in order; nothing is taken or written while one can refuse
    if (slip.lines.empty()) return refuse({text(messages::kNoLines)});
    if (text::alltrim(header.modelno).empty()) return refuse({text(messages::kNoModel)});
    if (settings_.voucherFormat == "1")
        for (const VoucherLine& line : slip.lines)
            if (text::alltrim(line.accno).empty()) return refuse({text(messages::kTypedVoucherNumbers)});

    const std::vector<VoucherGroup> groups = groupVouchers(slip.lines);
    text::Decimal debits, credits;
    for (const VoucherLine& line : slip.lines) {
        // Lines are rounded before they are added, because the ledger stores rounded lines. Two
        // debits of 0.005 count as 0.02 and do not match one credit of 0.01, although the raw sums
        // are equal.
        debits += ledgerAmount(line.pricea);
        credits += ledgerAmount(line.priceb);
    }
    if (debits != credits) return refuse({text(messages::kUnbalanced)});
    // Equal totals do not prove equal vouchers: 100 against 90 in one and 90 against 100 in
    // another give 190 on both sides. This message therefore names the voucher.
    for (const VoucherGroup& group : groups) {
        text::Decimal debit, credit;
        for (const std::size_t i : group.lines) {
            debit += ledgerAmount(slip.lines[i].pricea);
            credit += ledgerAmount(slip.lines[i].priceb);
        }
        if (debit != credit) return refuse({text(messages::kUnbalanced) + " " + group.accno});
    }
    for (const VoucherGroup& group : groups) {
        text::Decimal debit, credit;
        for (const std::size_t i : group.lines) {
            debit += ledgerAmount(slip.lines[i].pricea);
            credit += ledgerAmount(slip.lines[i].priceb);
        }
        // Catches what the balance test lets through, such as debit lines of 50 and -50 with
        // credits that also add up to zero.
        if (debit.isZero() || credit.isZero()) return refuse({text(messages::kZeroAmount)});
    }

    if (header.datadate.isEmpty()) return refuse({text(messages::kNoTransferDate)});
    if (settings_.voucherDatesOwn())
        for (const VoucherLine& line : slip.lines)
            if (line.accdate.isEmpty()) return refuse({text(messages::kNoVoucherDate)});
    // The later code treats a slip mode other than "0" and "1" as a period register, so unknown
    // marks have to stop here.
    if (!isNumberMode(settings_.slipMode) || !isNumberMode(settings_.voucherFormat))
        return refuse({text(messages::kNumberSettings)});

    const bool typed = settings_.slipMode == "1";
    // Only trailing spaces are cut, so leading ones stay part of the number; the blank test below
    // trims both ends.
    const std::string typedNumber = rtrim(header.astaccno);
    const auto slipExists = [this](const std::string& number) {
        db::Params params;
        params.set("n", db::Value::character(number));
        const auto n = session_.queryValue("SELECT COUNT(*) FROM astacc WHERE astaccno = :n", params);
        // A failed count is treated as an existing slip, so a database error refuses the number
        // instead of risking a duplicate.
        return !n || !n->number().isZero();
    };
    if (typed) {
        if (text::alltrim(typedNumber).empty()) return refuse({text(messages::kNoSlipNumber)});
        if (slipExists(typedNumber)) return refuse({text(messages::kSlipNumberExists)});
    }

    for (const VoucherGroup& group : groups) {
        const VoucherLine& first = slip.lines[group.lines.front()];
        // Comparing with the first line is enough, and it allows the schedule check below to read
        // only that line of each voucher.
        for (const std::size_t i : group.lines)
            if (!agrees(first, slip.lines[i]))
                return refuse({text(messages::kInconsistentBefore) + group.accno + text(messages::kInconsistentAfter)});
    }

    // Every schedule row a voucher names must be there, not yet transferred.
    {
        // Only the rows the vouchers name are staged; the query returns those gone or
        // transferred.
        std::vector<TransferWrites::RowKey> keys;
        for (const VoucherGroup& group : groups) {
            const VoucherLine& first = slip.lines[group.lines.front()];
            // A period text that gives no number cannot be staged; the loop over the groups
            // reports it as missing.
            if (const std::optional<text::Decimal> period = periodNumber(first.secno)) keys.push_back({rtrim(first.astno), *period});
        }
        // A row that is absent from this map is present and still open.
        std::map<std::pair<std::string, text::Decimal>, bool> closed;  // row -> still there (transferred)
        TransferWrites staging(session_);
        db::DbResult read = staging.stageRows(keys);
        if (read) {
            // A staged row with _rid 0 has no match in aspitem. The left join keeps such rows in
            // the result, so one query returns both the missing and the transferred ones.
            db::Cursor* c = session_.query(std::string("SELECT s.astno AS astno, s.secno AS secno, s._rid > 0 AS there FROM ") +
                                               TransferWrites::kStage + " s LEFT JOIN aspitem i ON i._recno = s._rid "
                                               "WHERE s._rid = 0 OR i.accmark <> 0",
                                           {}, "_transfer_closed", &read);
            if (c)
                for (c->goTop(); !c->eof(); c->skip())
                    closed[{c->value("astno").text(), c->value("secno").number()}] = !c->value("there").number().isZero();
            session_.close("_transfer_closed");
        }
        // Dropped before the error return, so the stage goes away after a failed read too.
        db::dropStage(session_, TransferWrites::kStage);
        if (!read) return fail({text(messages::kSaveFailed)});
        std::vector<std::string> missing;
        bool transferred = false;
        std::set<std::pair<std::string, text::Decimal>> seen;
        for (const VoucherGroup& group : groups) {
            const VoucherLine& first = slip.lines[group.lines.front()];
            const std::optional<text::Decimal> period = periodNumber(first.secno);
            const auto it = period ? closed.find({rtrim(first.astno), *period}) : closed.end();
            if (!period || (it != closed.end() && !it->second)) {
                // Vouchers that share an asset and period give one message. Minus one stands in
                // the key for a period that cannot be read.
                if (seen.insert({rtrim(first.astno), period.value_or(text::Decimal(-1))}).second)
                    missing.push_back(text(messages::kRowMissingBefore) + rtrim(first.astno) + "#" + first.secno +
                                      text(messages::kRowMissingOnSave));
            } else if (it != closed.end()) {
                transferred = true;
            }
        }
        // Added once, after the missing rows, however many rows are already transferred.
        if (transferred) missing.push_back(text(messages::kAlreadyTransferred));
        if (!missing.empty()) return refuse(missing);
    }

    // Serials must be left for the slip and for every period's vouchers.
    SlipNumbers slipNumbers(session_, documents_, settings_);
    // Looked at before anything is taken, since a number drawn for a save that is then refused
    // would be lost.
    if (const SlipNumber next = slipNumbers.preview(header.datadate); !next.ok()) return refuse({next.message});
    std::vector<PeriodVouchers> periods;
    for (const VoucherGroup& group : groups) {
        const text::Date date = settings_.voucherDatesOwn() ? group.accdate : header.datadate;
        const std::optional<NumberLayout> layout = NumberLayout::forVoucher(settings_, date);
        if (!layout) return refuse({text(messages::kNumberSettings)});
        // Vouchers with the same letter and prefix share one entry, so the register is asked for
        // all their numbers together. Two separate requests for one number could both succeed on
        // the same last free serial.
        auto it = std::find_if(periods.begin(), periods.end(), [&](const PeriodVouchers& p) {
            return p.layout.letter == layout->letter && p.layout.prefix == layout->prefix;
        });
        if (it == periods.end()) it = periods.insert(periods.end(), {*layout, {}});
        it->codes.push_back(group.accno);
    }
    PeriodRegister vouchers(session_, "seqno", "acc", "accno");
    const auto exhausted = [&text](const NumberLayout& layout) {
        return text(messages::kVoucherSerialsUsedBefore) + layout.letter + layout.prefix + text(messages::kSerialsUsedAfter);
    };
    for (const PeriodVouchers& period : periods) {
        const RegisterNumbers peeked = vouchers.peek(period.layout, int(period.codes.size()));
        if (peeked.status == RegisterNumbers::Status::Exhausted) return refuse({exhausted(period.layout)});
        if (!peeked.ok()) return refuse({text(messages::kNumberSettings)});
    }

    std::vector<std::string> longDepartments;
    for (const VoucherLine& line : slip.lines) {
        const std::string dept = rtrim(line.deptno);
        // Each department is listed once for the question. A Chinese character takes two bytes in
        // Big5, so a single one still fits.
        if (text::big5Width(dept) > 2 &&
            std::find(longDepartments.begin(), longDepartments.end(), dept) == longDepartments.end())
            longDepartments.push_back(dept);
    }
    // The last point where the user can stop without losing numbers. A missing callback counts as
    // No, and the message list stays empty because the user has just answered.
    if (!longDepartments.empty() &&
        (!ask || !ask(text(messages::kDepartmentQuestion) + "[" + joined(longDepartments) + "]")))
        return refuse({});

    // ---- numbers: taken under their registers' locks, spent whatever follows
    std::string slipNumber = typedNumber;
    if (!typed) {
        const SlipNumber taken = slipNumbers.take(header.datadate);
        if (!taken.ok()) return refuse(taken.message.empty() ? std::vector<std::string>{} : std::vector{taken.message});
        slipNumber = taken.number;
    }
    std::map<std::string, std::string> numberOf;
    for (const PeriodVouchers& period : periods) {
        const RegisterNumbers taken = vouchers.take(period.layout, int(period.codes.size()));
        // Can still happen after a good peek, when another workstation took serials meanwhile. The
        // slip number and the numbers of earlier periods then stay spent.
        if (taken.status == RegisterNumbers::Status::Exhausted) return refuse({exhausted(period.layout)});
        if (!taken.ok()) return refuse({text(messages::kNumberSettings)});
        for (std::size_t i = 0; i < period.codes.size(); ++i) numberOf[period.codes[i]] = taken.numbers[i];
    }
    const SavePlan plan = planSave(slip, slipNumber, numberOf);

    // ---- one transaction over every attached container
    if (beforeTransaction_) beforeTransaction_();
    db::TransactionGuard guard(session_);
    if (!guard.beginResult()) return fail({text(messages::kSaveFailed)});
    // Another workstation may have saved the same typed number since the first check. It is asked
    // again before the first write, so the refusal leaves nothing to undo.
    if (typed && slipExists(slipNumber)) return refuse({text(messages::kSlipNumberExists)});
    TransferWrites writes(session_);
    if (!writes.append("astacc", {headerRecord(plan.header)})) return fail({text(messages::kSaveFailed)});
    if (!writes.append("astaitem", rowRecords(plan.rows))) return fail({text(messages::kSaveFailed)});
    // Rows that another workstation marked since the checks change no more.
    std::map<text::Date, std::vector<TransferWrites::RowKey>> byDate;
    // setMarks takes one date per call, so the rows are gathered by the date to be written.
    for (const ScheduleMark& mark : plan.marks) byDate[mark.depdate].push_back({mark.astno, mark.period});
    long marked = 0;
    for (const auto& [depdate, rows] : byDate) {
        long changed = 0;
        if (!writes.setMarks(rows, 0, 1, depdate, &changed)) return fail({text(messages::kSaveFailed)});
        marked += changed;
    }
    // Each planned row must have changed from 0 to 1. With five marks and four changes, one row
    // was marked elsewhere, and the whole save fails, including the header and rows appended
    // above.
    if (marked < long(plan.marks.size()))
        return fail({text(messages::kAlreadyTransferred), text(messages::kSaveFailed)});
    // Evaluation stops at the first append that fails. The slip lines and the ledger lines come
    // from the same planned lines, so both carry the same voucher numbers.
    if (!writes.append("accitem", lineRecords(plan.lines)) || !writes.append("acc", voucherRecords(plan.vouchers)) ||
        !writes.append("acitem", ledgerLineRecords(plan.lines)))
        return fail({text(messages::kSaveFailed)});
    if (!guard.commit()) return fail({text(messages::kSaveFailed)});

    result.status = TransferStatus::Done;
    // The caller gets the slip as written, with its final numbers and renumbered rows, and can
    // show it without reading it again.
    result.slip = {plan.header, plan.rows, plan.lines};
    result.standOn = slipNumber;
    return result;
}

}  // namespace orlex::accounting
