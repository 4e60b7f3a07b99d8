// The label stock of a label layout: labels per row and per page, their size, the gaps
// between them and the order in which rows fill them.
#pragma once

namespace orlex::report {

struct LabelGrid {
    enum class Order { Across, Down };
    int columns = 1;
    int rows = 1;
    int labelWidth = 0;   // layout units
    int labelHeight = 0;
    int columnGap = 0;
    int rowGap = 0;
    Order order = Order::Across;  // Across: left to right, then the next row; Down: top to bottom, then the next column
};

}  // namespace orlex::report
