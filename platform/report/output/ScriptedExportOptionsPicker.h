// Test implementation of the export options dialog: each call takes the next scripted
// answer (accept the proposed name, type a name, or cancel) with an optional page range,
// and records the hint it was shown with. An unexpected call aborts the test run.
#pragma once

#include <QList>
#include <QStringList>

#include "platform/report/output/ExportRequest.h"

namespace orlex::report {

class ScriptedExportOptionsPicker final : public ExportOptionsPicker {
public:
    ~ScriptedExportOptionsPicker() override;
    // Generates with the name the dialog proposes ("output" with the format's extension).
    ScriptedExportOptionsPicker& expectAccept(const QString& pageScope = {});
    ScriptedExportOptionsPicker& expectName(const QString& fileName, const QString& pageScope = {});
    ScriptedExportOptionsPicker& expectCancel();

    void edit(ExportRequest& request, const QString& hint) override;
    const QStringList& hints() const { return hints_; }

private:
    struct Answer {
        bool cancel = false;
        QString fileName;  // empty: the proposed one
        QString pageScope;
    };
    QList<Answer> answers_;
    QStringList hints_;
};

}  // namespace orlex::report
