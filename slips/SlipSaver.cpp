// The save skeleton shared by the four slips.
#include "slips/SlipSaver.h"

#include "core/common/DocumentNumbers.h"
#include "platform/db/DataSession.h"
#include "slips/SlipMessages.h"
#include "slips/SlipRecords.h"

#include <algorithm>

namespace orlex::slips {

namespace {

// Carries a slip through saving or deleting, with the particular slip supplying its own steps. A
// save checks the line numbers, runs the check step, settles the slip's number, and then inside a
// transaction looks at the stored slip again, runs the write-back, writes the rows and commits. A
// delete follows the same pattern with its back-out step. Each way out goes through this function,
// which pairs a status with the texts to show; the slip's number is filled in only after a
// successful commit.
SlipResult ended(SlipStatus status, std::vector<std::string> texts, bool taken) {
    SlipResult r;
    r.status = status;
    r.messages = std::move(texts);
    r.numberTaken = taken;
    return r;
}

std::vector<std::string> one(std::string_view text) { return {std::string(text)}; }

// The largest line number the line table's field holds (999.9 for N(5,1)).
std::optional<text::Decimal> largestLineNumber(db::DataSession& session, const SlipKind& kind) {
    // No value means no limit: the save then skips its line number test.
    if (!*kind.lineTable) return std::nullopt;
    const auto def = session.tableDef(kind.lineTable);
    if (!def) return std::nullopt;
    for (const db::FieldDef& f : def->fields) {
        if (db::lowerName(f.name) != "line_no") continue;
        // The width includes the decimal point, so width 5 with 1 decimal leaves 5 - 2 = 3 whole
        // digits. Width 4 without decimals keeps all 4 and gives 9999.
        const int whole = std::max(1, f.width - (f.decimals > 0 ? f.decimals + 1 : 0));
        return text::Decimal::parse(std::string(std::size_t(whole), '9') +
                                    (f.decimals > 0 ? "." + std::string(std::size_t(f.decimals), '9') : std::string()));
    }
    return std::nullopt;
}

}  // namespace

SlipSaver::SlipSaver(db::DataSession& session, core::DocumentNumbers& numbers, const SlipKind& kind, SlipNumbering numbering)
    : session_(session), numbers_(numbers), kind_(kind), numbering_(std::move(numbering)) {}

std::string SlipSaver::preview() const {
    if (!numbering_.serial()) return {};
    // Only reads the counter and takes nothing from it, so another save may get the previewed
    // number first.
    const auto stored = session_.queryValue(std::string("SELECT ") + kind_.counterField + " FROM asseqno LIMIT 1");
    return core::DocumentNumbers::nextNumber(stored ? QString::fromStdString(stored->text()) : QString(),
                                             QString::fromStdString(numbering_.letter))
        .toStdString();
}

SlipResult SlipSaver::save(SlipRows slip, const std::string& storedNumber, const Steps& steps) {
    const bool isNew = storedNumber.empty();
    if (const auto largest = largestLineNumber(session_, kind_))
        for (const db::Record& line : slip.lines)
            if (numberOf(line, "line_no") > *largest)
                return ended(SlipStatus::Refused, {std::string(messages::kTooManyLines) + largest->toString()}, false);
    if (steps.check) {
        // This read is outside the transaction and serves the check only. If the slip is gone, the
        // check sees no stored rows, and the read inside the transaction reports the loss.
        const Stored before = isNew ? Stored{} : readStoredSlip(session_, kind_, storedNumber);
        if (auto refusal = steps.check(slip, before); !refusal.empty())
            return ended(SlipStatus::Refused, std::move(refusal), false);
    }

    std::string number = isNew ? textOf(slip.header, "tradeno") : storedNumber;
    const bool serial = isNew && numbering_.serial();
    // Taken only after the checks have passed, so a slip they refuse uses up no serial.
    if (serial) {
        const core::DocumentNumbers::Number taken =
            numbers_.getbotno(QStringLiteral("asseqno"), QString::fromLatin1(kind_.counterField),
                              QString::fromStdString(numbering_.letter), QStringLiteral("1"));
        if (!taken.outcome.ok()) {
            // A counter at its last serial was told by the document numbers.
            const bool told = taken.outcome.code() == core::Outcome::Code::Refused;
            return ended(SlipStatus::Refused, told ? std::vector<std::string>{} : one(messages::kNumberUnavailable), false);
        }
        number = taken.number.toStdString();
    } else if (number.empty()) {
        return ended(SlipStatus::Refused, one(messages::kNoNumber), false);
    }
    // Overwrites the flag given to ended: from here on a result says whether a serial was taken,
    // even when the save fails afterwards.
    const auto spent = [serial](SlipResult r) {
        r.numberTaken = serial;
        return r;
    };
    // Catches a typed number already in use before the transaction starts; the test is repeated
    // inside it.
    if (isNew && !serial && slipExists(session_, kind_, number))
        return ended(SlipStatus::Refused, one(messages::kNumberExists), false);

    // The rows are written with the number they carry, so header and lines must all get it first.
    // For an edited slip this is the stored number, whatever the header says.
    slip.header.set("tradeno", db::Value::character(number));
    for (db::Record& line : slip.lines) line.set("tradeno", db::Value::character(number));

    if (beforeTransaction_) beforeTransaction_();
    db::TransactionGuard guard(session_);
    if (!guard.beginResult()) return spent(ended(SlipStatus::Failed, one(messages::kSaveFailed), false));
    Stored stored;
    if (isNew) {
        // Another workstation may have stored the typed number (or a serial was typed).
        if (slipExists(session_, kind_, number))
            return spent(ended(SlipStatus::Refused, one(messages::kNumberExists), false));
    } else {
        // Read again so that the write-back reverses the lines stored now, not those the check saw
        // earlier.
        stored = readStoredSlip(session_, kind_, storedNumber);
        if (!stored) return spent(ended(SlipStatus::Failed, {std::string(messages::kSlipGone), std::string(messages::kSaveFailed)}, false));
    }
    if (steps.writeBack) {
        const StepOutcome step = steps.writeBack(slip, stored);
        // The refusal is looked at before the result, since it brings its own texts and ends as
        // Refused, not Failed.
        if (!step.refusal.empty()) return spent(ended(SlipStatus::Refused, step.refusal, false));
        if (!step.result) return spent(ended(SlipStatus::Failed, one(messages::kSaveFailed), false));
    }
    // Follows the write-back, so a refusal there ends the save before any slip row is written.
    if (!writeSlipRows(session_, kind_, slip, storedNumber, isNew))
        return spent(ended(SlipStatus::Failed, one(messages::kSaveFailed), false));
    if (!guard.commit()) return spent(ended(SlipStatus::Failed, one(messages::kSaveFailed), false));
    SlipResult done = spent(ended(SlipStatus::Done, {}, false));
    done.tradeno = number;
    return done;
}

SlipResult SlipSaver::remove(const std::string& tradeno, const RemoveSteps& steps) {
    // Gives the check its rows and reports a slip that is already gone without starting a
    // transaction.
    const Stored before = readStoredSlip(session_, kind_, tradeno);
    if (!before) return ended(SlipStatus::Failed, {std::string(messages::kSlipGone), std::string(messages::kDeleteFailed)}, false);
    if (steps.check)
        if (auto refusal = steps.check(*before); !refusal.empty()) return ended(SlipStatus::Refused, std::move(refusal), false);
    if (beforeTransaction_) beforeTransaction_();
    db::TransactionGuard guard(session_);
    if (!guard.beginResult()) return ended(SlipStatus::Failed, one(messages::kDeleteFailed), false);
    // The slip may have been changed or deleted since the first read; the back-out has to work on
    // the rows as they are now.
    const Stored stored = readStoredSlip(session_, kind_, tradeno);
    if (!stored) return ended(SlipStatus::Failed, {std::string(messages::kSlipGone), std::string(messages::kDeleteFailed)}, false);
    if (steps.backOut) {
        const StepOutcome step = steps.backOut(*stored);
        if (!step.refusal.empty()) return ended(SlipStatus::Refused, step.refusal, false);
        if (!step.result) return ended(SlipStatus::Failed, one(messages::kDeleteFailed), false);
    }
    // The commit is tried only when the rows were removed.
    if (!removeSlipRows(session_, kind_, tradeno) || !guard.commit())
        return ended(SlipStatus::Failed, one(messages::kDeleteFailed), false);
    SlipResult done = ended(SlipStatus::Done, {}, false);
    done.tradeno = tradeno;
    return done;
}

}  // namespace orlex::slips
