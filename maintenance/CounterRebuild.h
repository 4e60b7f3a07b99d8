// The rebuild of the per-code asset-number counters from the asset numbers in the
// register: a plan (keys and highest serials by numbering mode), then one transaction
// that empties both counter tables and writes the plan, under the allocators' locks of
// both tables so that no asset number is issued meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/DbResult.h"

namespace orlex::db { class DataSession; }

namespace orlex::maintenance {

struct CounterRow {
    std::string key;     // classification or category code
    std::string serial;  // the highest serial in use, as stored digits
};

struct CounterPlan {
    std::string table;     // "asfseqno1" (mode 2) or "asfseqno2" (modes 3 and 4)
    std::string keyField;  // "asfixno" or "kindno"
    std::vector<CounterRow> rows;  // in key order
};

// The serial width of the numbering mode (mark 300): 6 for "2" and "3", 5 for "4";
// nullopt for the modes the rebuild does not serve.
std::optional<int> rebuildSerialWidth(int mode);

// The counters the asset numbers imply. A number no longer than the serial width, or
// whose serial holds a non-digit, gives nothing. The key is the prefix without one
// trailing "-", and in modes 2 and 3 without the leading letter (mark 301) when set.
CounterPlan planCounterRebuild(int mode, const std::string& letter, const std::vector<std::string>& assetNumbers);

struct RebuildResult {
    enum class Status { Done, WrongMode, InUse, Failed };
    Status status = Status::Failed;
    std::string message;  // the message-box text with its kind letter
    CounterPlan plan;     // what was written, when Done
};

// Runs the rebuild over the session's live asset rows. Refuses another numbering mode
// and a counter table whose lock another session holds, changing nothing.
RebuildResult rebuildCounters(db::DataSession& session, int mode, const std::string& letter);

}  // namespace orlex::maintenance
