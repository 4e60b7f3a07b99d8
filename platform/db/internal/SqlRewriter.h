// Rewrites the engine's query dialect for SQLite: a container-qualified table name
// ("as".asset, as.asset) becomes the live-rows view of that table, so that deleted rows
// stay hidden; everything inside string literals and comments is left alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orlex::db {

class SqlRewriter {
public:
    // resolve(container, table) gives the live-rows view name for a qualified
    // reference, or "" when the pair names no table (the text is then kept).
    using Resolver = std::function<std::string(const std::string& container, const std::string& table)>;

    static std::string rewrite(const std::string& sql, const Resolver& resolve);
    // Lower-cased bare identifiers of the statement (for finding cursor aliases it reads).
    static std::vector<std::string> identifiers(const std::string& sql);
};

}  // namespace orlex::db
