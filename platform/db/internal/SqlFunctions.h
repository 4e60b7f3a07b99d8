// The collation and functions every connection registers: BIG5 (Big5 byte order,
// trailing blanks ignored), qeq(a, b) (query equality of texts), big5pad(t, w) and
// str(n, w, d) (the pieces of composite tag keys), big5cut(t, w) (at most w Big5 bytes, cut
// at a character boundary).
#pragma once

#include <sqlite3.h>

namespace orlex::db {

class SqlFunctions {
public:
    static bool registerAll(sqlite3* db);
    // How often the BIG5 collation compared two texts in this process (for benchmarks).
    static long big5Comparisons();
};

}  // namespace orlex::db
