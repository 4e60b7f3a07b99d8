// Finds a layout file by name along a search path, without regard to case. A bare name
// tries the report extension ".rpx" and then the label extension ".lbx"; a name with an
// extension is taken as it is. Names with folders or ".." are refused, so a layout name
// cannot reach outside the search path.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/report/engine/Layout.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class LayoutFinder {
public:
    static inline const QString reportExtension = QStringLiteral(".rpx");
    static inline const QString labelExtension = QStringLiteral(".lbx");

    explicit LayoutFinder(QStringList searchPath) : searchPath_(std::move(searchPath)) {}

    // The full path of the layout file, or an empty string when there is none.
    QString find(const QString& name) const;
    // Finds and reads the layout; an unnamed layout takes the file's base name.
    ReportResult load(const QString& name, Layout& layout) const;

private:
    QStringList searchPath_;
};

}  // namespace orlex::report
