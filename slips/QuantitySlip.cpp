// Quantity change slip save and delete.
#include "slips/QuantitySlip.h"

#include "platform/text/StringFunctions.h"
#include "slips/AssetWrites.h"
#include "slips/SlipLines.h"
#include "slips/SlipMessages.h"

namespace orlex::slips {

namespace {

using text::Decimal;
using Deltas = std::map<std::string, Decimal>;

// Turns the lines of a quantity slip into one net change per asset and applies it to the assets'
// tradeqty. A save enters the stored lines with sign -1 and the current lines with +1 into the
// same map; a delete enters only the stored ones. The saver runs the check step first, on planned
// figures, and later the writing step, which computes the changes again from the rows it is
// handed, adds them to the assets and reads the quantities back.
void addLines(Deltas& deltas, const std::vector<db::Record>& lines, int sign) {
    for (const db::Record& line : lines) {
        const std::string astno = textOf(line, "astno");
        if (astno.empty()) continue;
        const Decimal effect = quantityEffect(line);
        // A new map entry starts at zero. A stored "+" line of 5 edited to 3 gives -5 + 3 = -2,
        // the only change the asset then needs.
        deltas[astno] += sign > 0 ? effect : -effect;
    }
}

std::vector<std::string> belowZeroMessage(const std::vector<std::string>& assets) {
    // An empty result means no refusal; callers test for just that.
    if (assets.empty()) return {};
    std::string text(messages::kQuantityBelowZero);
    for (std::size_t i = 0; i < assets.size(); ++i) text += (i ? "," : "") + assets[i];
    return {text};
}

std::vector<std::string> slipChecks(const SlipRows& slip) {
    int parties = 0;
    // No counterparty at all passes; only a second filled field refuses.
    for (const char* field : {"supno", "deptno", "keeperno"})
        if (!textOf(slip.header, field).empty()) ++parties;
    if (parties > 1) return {std::string(messages::kOneCounterparty)};
    for (const db::Record& line : slip.lines) {
        const std::string kind = text::alltrim(textOf(line, "kindno"));
        const std::string where = "(項次 " + numberOf(line, "line_no").toString() + ")";
        // quantityEffect subtracts for whatever is not "+", so a blank or mistyped kind has to
        // stop here.
        if (kind != "+" && kind != "-") return {std::string(messages::kKindSign) + where};
        // A negative quantity would turn the sign around: "-" with -4 would add 4. Zero is
        // accepted.
        if (numberOf(line, "tradeqty") < Decimal()) return {std::string(messages::kNegativeLineQuantity) + where};
    }
    return {};
}

db::DbResult writeDeltas(db::DataSession& session, const Deltas& deltas) {
    for (const auto& [astno, delta] : deltas) {
        // An edit that leaves an asset's quantity alone nets to zero and does not touch its row.
        if (delta.isZero()) continue;
        if (db::DbResult r = writeAsset(session, astno, {db::FieldAssignment::add("tradeqty", db::Value::numeric(delta))}); !r)
            return r;
    }
    return db::DbResult::success();
}

// After the writes: the assets that lost quantity and now hold less than zero.
std::vector<std::string> belowZeroNow(db::DataSession& session, const Deltas& deltas) {
    std::vector<std::string> lowered;
    for (const auto& [astno, delta] : deltas)
        if (delta < Decimal()) lowered.push_back(astno);
    std::vector<std::string> below;
    // The quantities read here already contain the deltas, so they are compared with zero as they
    // are.
    for (const auto& [astno, held] : assetNumbers(session, lowered, "tradeqty"))
        if (held < Decimal()) below.push_back(astno);
    return below;
}

}  // namespace

Decimal quantityEffect(const db::Record& line) {
    const Decimal qty = numberOf(line, "tradeqty");
    return text::alltrim(textOf(line, "kindno")) == "+" ? qty : -qty;
}

SlipResult QuantitySlip::save(SlipRows slip, const std::string& storedNumber) {
    // Done before the steps are built, so the check, the write-back and the stored rows all work
    // on the same numbered lines.
    slip.lines = linesToStore(slip.lines);
    // The kind is stored as it counts: one character, without the blanks around it.
    for (db::Record& line : slip.lines) line.set("kindno", db::Value::character(text::alltrim(textOf(line, "kindno"))));
    SlipSaver::Steps steps;
    steps.check = [this](const SlipRows& current, const SlipSaver::Stored& stored) {
        if (auto refusal = slipChecks(current); !refusal.empty()) return refusal;
        Deltas deltas;
        // A new slip has no stored rows, and only its current lines count.
        if (stored) addLines(deltas, stored->lines, -1);
        addLines(deltas, current.lines, +1);
        return belowZeroMessage(belowZeroAfter(session_, deltas, "tradeqty"));
    };
    steps.writeBack = [this](const SlipRows& current, const SlipSaver::Stored& stored) {
        Deltas deltas;
        if (stored) addLines(deltas, stored->lines, -1);
        addLines(deltas, current.lines, +1);
        if (db::DbResult r = writeDeltas(session_, deltas); !r) return StepOutcome::failed(r);
        // The increments land on whatever the rows hold by now, which may differ from what the
        // check saw, so the result is tested once more. A refusal makes the saver return before
        // its commit.
        if (auto refusal = belowZeroMessage(belowZeroNow(session_, deltas)); !refusal.empty())
            return StepOutcome::refused(std::move(refusal));
        return StepOutcome::ok();
    };
    return saver_.save(std::move(slip), storedNumber, steps);
}

SlipResult QuantitySlip::remove(const std::string& tradeno) {
    SlipSaver::RemoveSteps steps;
    steps.check = [this](const SlipRows& stored) {
        Deltas deltas;
        // Taking back a "+" line of 5 lowers the asset by 5; if it holds only 3 by now, the delete
        // is refused.
        addLines(deltas, stored.lines, -1);
        return belowZeroMessage(belowZeroAfter(session_, deltas, "tradeqty"));
    };
    // Runs inside the saver's transaction, on lines read there and before the slip's rows are
    // removed.
    steps.backOut = [this](const SlipRows& stored) {
        Deltas deltas;
        addLines(deltas, stored.lines, -1);
        if (db::DbResult r = writeDeltas(session_, deltas); !r) return StepOutcome::failed(r);
        if (auto refusal = belowZeroMessage(belowZeroNow(session_, deltas)); !refusal.empty())
            return StepOutcome::refused(std::move(refusal));
        return StepOutcome::ok();
    };
    return saver_.remove(tradeno, steps);
}

}  // namespace orlex::slips
