// The rights rows of one user against the shipped function catalogue: reading the
// catalogue, deciding whether a user's rows still match it, rebuilding them with the
// flags carried by function name, and the rights string made from the ten flags.
#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <vector>

#include "platform/db/DataSession.h"

namespace orlex::shell::users {

using RightsFlags = std::array<bool, 10>;  // ok0 (usable) .. ok9

struct RightsRow {
    QString funno;
    QString funname;
    int menucol = 0;
    int menurow = 0;
    QString rem;
    RightsFlags flags{};
};

// "1" for every flag on, "0" for every flag off, usable first.
QString rightsString(const RightsFlags& flags);

// The flags after the usable flag was set to flags[0] by hand: cleared, the other nine
// go off; set while all nine are off, all nine come on; otherwise they stay.
RightsFlags afterUsableChanged(RightsFlags flags);

// True as soon as a catalogue function has no row of the same code or its row carries
// another name; rows of functions the catalogue no longer lists do not count.
bool catalogueChanged(const std::vector<RightsRow>& catalogue, const std::vector<RightsRow>& userRows);

// One row per catalogue function, in catalogue order, with the flags of the stored row
// of the same function name, or every flag on when there is none.
std::vector<RightsRow> rebuiltRows(const std::vector<RightsRow>& catalogue, const std::vector<RightsRow>& stored);

// The catalogue free table's rows in table order; false when it cannot be opened.
// The session's selected alias is kept.
bool readCatalogue(db::DataSession& session, const std::filesystem::path& file, std::vector<RightsRow>* rows);

// The rows of a cursor over rights rows (useritem fields), in its order.
std::vector<RightsRow> rowsOf(db::Cursor& cursor);

}  // namespace orlex::shell::users
