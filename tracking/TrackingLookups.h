// Look-ups of the tracking slips: line keys from a header's counter, the custodian name
// of an asset. Each reads through its own temporary query and leaves the caller's
// selected work area as it was.
#pragma once

#include <cstdint>
#include <string>

namespace orlex::db {
class Cursor;
class DataSession;
}  // namespace orlex::db

namespace orlex::tracking {

// The key after the header's last issued key `imaxno`; the header then holds the result.
inline std::int32_t nextLineKey(std::int32_t& imaxno) { return ++imaxno; }
// The next key of the header row under `header`, written back into its imaxno; 0 when
// the cursor stands on no row.
std::int32_t takeLineKey(db::Cursor& header);

// The custodian name (`keeper.keepname`) of the asset with that number through its
// `keeperno`; "" when no asset has the number or its custodian has no keeper row.
std::string getkpname(db::DataSession& session, const std::string& astno);

}  // namespace orlex::tracking
