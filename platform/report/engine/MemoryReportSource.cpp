// Field look-up for rows held in memory.
#include "platform/report/engine/MemoryReportSource.h"

#include <QString>

namespace orlex::report {

int MemoryReportSource::fieldIndex(std::string_view name) const {
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (size_t i = 0; i < fields_.size(); ++i)
        if (QString::fromUtf8(fields_[i].name).compare(wanted, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

}  // namespace orlex::report
