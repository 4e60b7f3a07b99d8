// Finds a layout file by name along a search path, without regard to case. A bare name
// tries the report extension ".rpx" and then the label extension ".lbx"; a name with an
// extension is taken as it is. Names with folders or ".." are refused, so a layout name
// cannot reach outside the search path. A workstation's own printer settings for a
// layout live beside it ("rpasset.rpx.<workstation>.printer") and take the place of the
// layout's when that workstation loads it, so one workstation's printer set-up never
// changes the shared layout for all.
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

    explicit LayoutFinder(QStringList searchPath, QString workstation = {})
        : searchPath_(std::move(searchPath)), workstation_(std::move(workstation)) {}

    // The full path of the layout file, or an empty string when there is none.
    QString find(const QString& name) const;
    // Finds and reads the layout; an unnamed layout takes the file's base name.
    ReportResult load(const QString& name, Layout& layout) const;

    // The workstation's printer-settings file of a layout file; empty without a
    // workstation name. The name is reduced to lower-case letters, digits, "-" and "_".
    static QString workstationSettingsPath(const QString& layoutPath, const QString& workstation);
    const QString& workstation() const { return workstation_; }

private:
    QStringList searchPath_;
    QString workstation_;
};

}  // namespace orlex::report
