// The line grid of a tracking slip whose lines carry a key (pkno) issued by the slip's
// counter (imaxno): Copy, and Insert where the form keys inserted lines, give the new line
// the next key; the cell cursor reaching the first column numbers and keys a line that
// has neither.
#pragma once

#include <cstdint>
#include <string>

#include "framework/editing/xbrowse.h"

namespace orlex::db { class Cursor; }

namespace orlex::tracking {

class KeyedLineGrid : public framework::xbrowse {
public:
    KeyedLineGrid(framework::stdforms& form, QWidget* parent, std::string slipsAlias, bool keyOnInsert);

    // The slip's next key, which the slip then holds; 0 without a slip.
    std::int32_t newKey();
    void insertRow() override;
    void copyRow() override;
    // In the new or edit state: the current line, in `row` (1-based), takes the row as its
    // number and a new key where it has none.
    void firstColumnReached(int row);

protected:
    // The copied line after it took its key: what a copy must not carry.
    virtual void copied(db::Cursor& line);

private:
    std::string slips_;
    bool keyOnInsert_;
};

}  // namespace orlex::tracking
