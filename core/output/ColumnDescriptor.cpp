// Fixed positions up to the caption, then the seventh comma splits caption and value.
#include "core/output/ColumnDescriptor.h"

namespace orlex::core {

std::optional<ColumnDescriptor> ColumnDescriptor::parse(const QString& descriptor) {
    int seventh = -1;
    for (int i = 0, commas = 0; i < descriptor.size(); ++i) {
        if (descriptor.at(i) == QLatin1Char(',') && ++commas == 7) {
            seventh = i;
            break;
        }
    }
    if (seventh < 0) return std::nullopt;
    ColumnDescriptor column;
    column.type = descriptor.mid(0, 1);
    column.decimals = descriptor.mid(2, 1).toInt();
    column.widthText = descriptor.mid(4, 4);
    column.styleDigits = descriptor.mid(9, 2);
    column.sizeText = descriptor.mid(12, 2);
    column.spacing = descriptor.mid(15, 2);
    column.caption = seventh > 18 ? descriptor.mid(18, seventh - 18) : QString();
    column.expression = descriptor.mid(seventh + 1);
    return column;
}

double ColumnDescriptor::width() const {
    if (hidden()) return 0.01;
    bool ok = false;
    const double w = widthText.trimmed().toDouble(&ok);
    return ok && w > 0 ? w : 8.38;
}

}  // namespace orlex::core
