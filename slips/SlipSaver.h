// The one save and delete of the value and movement slips: the kind's checks, then the
// number (a serial taken under the counter's lock, or the typed one), then one
// transaction that reads the stored slip from its tables, lets the kind back it out and
// apply the current slip to the assets, stores the slip's rows and commits. Any failure
// rolls the whole transaction back; a serial taken is not given back.
#pragma once

#include "slips/SlipTypes.h"

#include "platform/db/DbResult.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orlex::core {
class DocumentNumbers;
}
namespace orlex::db {
class DataSession;
}

namespace orlex::slips {

// What a kind's step inside the transaction found: a failed write, or a check that no
// longer holds (another workstation changed the assets since the check before).
struct StepOutcome {
    db::DbResult result = db::DbResult::success();
    std::vector<std::string> refusal;

    static StepOutcome ok() { return {}; }
    static StepOutcome failed(db::DbResult r) { return {std::move(r), {}}; }
    static StepOutcome refused(std::vector<std::string> texts) { return {db::DbResult::success(), std::move(texts)}; }
    static StepOutcome of(const db::DbResult& r) { return {r, {}}; }
};

class SlipSaver {
public:
    // `numbers` serves serial numbering.
    SlipSaver(db::DataSession& session, core::DocumentNumbers& numbers, const SlipKind& kind, SlipNumbering numbering);

    using Stored = std::optional<SlipRows>;
    struct Steps {
        // Before the number is taken, over the stored slip as committed now: refusal
        // texts, none to go on.
        std::function<std::vector<std::string>(const SlipRows& slip, const Stored& stored)> check;
        // Inside the transaction, over the stored slip read there: back it out and apply
        // the slip (whose number is set) to the assets.
        std::function<StepOutcome(const SlipRows& slip, const Stored& stored)> writeBack;
    };

    // Saves the slip; `storedNumber` names the slip being edited, empty for a new one.
    // The header's and every line's tradeno become the slip's number.
    SlipResult save(SlipRows slip, const std::string& storedNumber, const Steps& steps);

    struct RemoveSteps {
        std::function<std::vector<std::string>(const SlipRows& stored)> check;
        std::function<StepOutcome(const SlipRows& stored)> backOut;
    };
    // Deletes the stored slip with its lines after backing it out.
    SlipResult remove(const std::string& tradeno, const RemoveSteps& steps);

    // The number New shows in serial mode; empty otherwise.
    std::string preview() const;

    // Runs after the number is taken, just before the transaction begins (tests).
    void setBeforeTransaction(std::function<void()> hook) { beforeTransaction_ = std::move(hook); }

private:
    db::DataSession& session_;
    core::DocumentNumbers& numbers_;
    const SlipKind& kind_;
    SlipNumbering numbering_;
    std::function<void()> beforeTransaction_;
};

}  // namespace orlex::slips
