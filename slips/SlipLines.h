// The lines of the transfer and quantity slips as a save stores them: lines without an
// asset are dropped, a line still numbered 0 gets the number after the highest one, and
// the lines are taken in line-number order.
#pragma once

#include "platform/db/Record.h"

#include <vector>

namespace orlex::slips {

std::vector<db::Record> linesToStore(const std::vector<db::Record>& lines);

}  // namespace orlex::slips
