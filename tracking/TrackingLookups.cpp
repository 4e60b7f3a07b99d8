// The custodian look-up.
#include "tracking/TrackingLookups.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"

namespace orlex::tracking {

// Finds an asset's custodian name with one joined query, and issues line keys from a header row's
// counter. Issuing a key changes the header at once: imaxno 7 gives key 8 and then holds 8.
std::string getkpname(db::DataSession& session, const std::string& astno) {
    const std::string key = text::rtrim(astno);
    if (key.empty()) return {};
    db::Params p;
    p.set("astno", db::Value::character(key));
    const auto name = session.queryValue(
        "SELECT k.keepname FROM asset a JOIN keeper k ON k.keeperno = a.keeperno "
        "WHERE a.astno = :astno AND a.keeperno <> '' LIMIT 1",
        p);
    return name ? text::rtrim(name->text()) : std::string();
}

std::int32_t takeLineKey(db::Cursor& header) {
    // 0 is also what the slips' lines hold while unkeyed, so such a line can take a key later.
    if (header.eof()) return 0;
    std::int32_t imaxno = std::int32_t(header.value("imaxno").number().toLongLong());
    const std::int32_t key = nextLineKey(imaxno);
    header.replace("imaxno", db::Value::integer(imaxno));
    return key;
}

}  // namespace orlex::tracking
