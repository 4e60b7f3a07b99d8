// Registration of the engine's collation and SQL functions.
#include "platform/db/internal/SqlFunctions.h"

#include <atomic>

#include <string>
#include <string_view>

#include "platform/db/internal/FieldCodec.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::db {

namespace {

// Puts the text library's Big5 comparison, query equality, padding, cutting and number formatting
// within reach of SQL. registerAll hands the callbacks to one connection; SQLite then calls them
// with raw values, which argText and argNumber convert and resultText returns. The comparison
// counter is shared by all connections of the process, hence atomic; it orders nothing else, so
// relaxed access is enough.
std::atomic<long> comparisons{0};

// SQLite passes lengths in bytes and no terminator is promised, so the views are built from
// pointer and length.
int big5Collation(void*, int la, const void* a, int lb, const void* b) {
    comparisons.fetch_add(1, std::memory_order_relaxed);
    return text::big5Compare(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(la)),
                             std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lb)));
}

std::string_view argText(sqlite3_value* v) {
    // The text is fetched before its length: this call may convert the value to UTF-8, and
    // sqlite3_value_bytes then counts the converted form. The view points into SQLite's value and
    // must not outlive the callback.
    const unsigned char* p = sqlite3_value_text(v);
    if (!p) return {};
    return {reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

text::Decimal argNumber(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return text::Decimal(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return FieldCodec::fromDouble(sqlite3_value_double(v), 8);
    case SQLITE_TEXT: return text::val(argText(v));
    // NULL and blobs count as a default Decimal instead of making the result NULL.
    default: return text::Decimal();
    }
}

void resultText(sqlite3_context* ctx, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because callers pass temporaries.
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void queryEqualsFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // NULL on either side gives NULL, as with SQL's own '=', so a WHERE clause drops the row.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, text::queryEquals(argText(argv[0]), argText(argv[1])) ? 1 : 0);
}

void padFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Unlike big5cut, a NULL text is padded as an empty one, so a key joined from such pieces does
    // not turn NULL as a whole.
    resultText(ctx, text::big5Pad(argText(argv[0]), sqlite3_value_int(argv[1])));
}

void cutFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, text::big5Cut(argText(argv[0]), sqlite3_value_int(argv[1])));
}

void strFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // str(n) works as str(n, 10, 0) and str(n, w) as str(n, w, 0). SQLite admits only the argument
    // counts registered below, so argv[0] is always there.
    int width = argc > 1 ? sqlite3_value_int(argv[1]) : 10;
    int decimals = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    resultText(ctx, text::str(argNumber(argv[0]), width, decimals));
}

}  // namespace

bool SqlFunctions::registerAll(sqlite3* db) {
    // SQLITE_DETERMINISTIC lets SQLite reuse results and accept the functions in index
    // expressions, so their results may depend on nothing but the arguments.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // The chain stops at the first failure and leaves what was registered before it in place; on
    // false the connection has only part of the set.
    return sqlite3_create_collation(db, "BIG5", SQLITE_UTF8, nullptr, big5Collation) == SQLITE_OK &&
           sqlite3_create_function(db, "qeq", 2, flags, nullptr, queryEqualsFunction, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "big5pad", 2, flags, nullptr, padFunction, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "big5cut", 2, flags, nullptr, cutFunction, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "str", 1, flags, nullptr, strFunction, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "str", 2, flags, nullptr, strFunction, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "str", 3, flags, nullptr, strFunction, nullptr, nullptr) == SQLITE_OK;
}

long SqlFunctions::big5Comparisons() { return comparisons.load(std::memory_order_relaxed); }

}  // namespace orlex::db
