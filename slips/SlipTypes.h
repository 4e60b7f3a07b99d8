// What the four value and movement slips share: a slip as the form holds it, what a
// save or delete did, and each kind's tables and numbering settings.
#pragma once

#include "platform/db/Record.h"

#include <string>
#include <vector>

namespace orlex::core {
class AppState;
}

namespace orlex::slips {

enum class SlipStatus {
    Done,     // written and committed
    Refused,  // a check stopped it; nothing was written (a serial may have been spent)
    Failed,   // a write or the commit failed; everything was rolled back
};

// Messages go to the message service in order, kind letter first.
struct SlipResult {
    SlipStatus status = SlipStatus::Refused;
    std::vector<std::string> messages;
    std::string tradeno;       // Done: the slip's number as stored
    bool numberTaken = false;  // a serial was taken for this attempt
    bool done() const { return status == SlipStatus::Done; }
};

// A slip as the form holds it: the header row and its lines, every field by name.
struct SlipRows {
    db::Record header;
    std::vector<db::Record> lines;
};

// The tables of a slip kind and the settings positions that number it.
struct SlipKind {
    const char* table;         // header table
    const char* lineTable;     // "" for slips of one row
    const char* counterField;  // field of asseqno holding the last serial
    int modeMark;              // "0": serial numbers, otherwise typed
    int letterMark;            // the serial's letter
};

inline constexpr SlipKind kReductionSlip{"desset", "", "dessetno", 302, 303};
inline constexpr SlipKind kValueChangeSlip{"asidpri", "", "asidprino", 304, 305};
inline constexpr SlipKind kTransferSlip{"astran", "astitem", "astranno", 306, 307};
inline constexpr SlipKind kQuantitySlip{"asmove", "asmitem", "asmoveno", 308, 309};

struct SlipNumbering {
    std::string mode;    // "0": New previews and Save takes a serial; otherwise typed
    std::string letter;  // one character, blank allowed
    bool serial() const { return mode == "0"; }
    static SlipNumbering of(const core::AppState& state, const SlipKind& kind);
};

// Field helpers over a slip's records.
std::string textOf(const db::Record& row, const char* field);   // trailing blanks removed
text::Decimal numberOf(const db::Record& row, const char* field);
text::Date dateOf(const db::Record& row, const char* field);

}  // namespace orlex::slips
