// Where exports go on this workstation: the platform's save dialog opens on a suggested
// file, the export's name and today's date in the folder this workstation last wrote an
// export into, and remembers the folder chosen.
#pragma once

#include <QString>

#include "core/common/AppState.h"
#include "platform/report/output/ExportFileChooser.h"
#include "platform/ui/forms/FileDialogService.h"

namespace orlex::core {

class ExportSaveDialog final : public report::ExportFileChooser {
public:
    // The last folders are kept per workstation in the working folder's kStoreName.
    static inline const QString kStoreName = QStringLiteral("exportfolders.ini");

    // Neither is owned; a null dialog service cancels every choice.
    ExportSaveDialog(const AppState& state, ui::FileDialogService* files, QString workstation)
        : state_(state), files_(files), workstation_(std::move(workstation)) {}

    // The dialog captioned "資料匯出" ("Export data").
    QString choose(const QString& name, const QString& extension, const QString& filter) override;
    // The same under the caller's caption; an empty extension takes the first one
    // `filter` names ("CSV (*.csv)" gives "csv").
    QString choose(const QString& caption, const QString& name, QString extension, const QString& filter);

    // The folder the next dialog opens in: the one last chosen on this workstation while
    // it exists, else the user's documents folder.
    QString startFolder() const;
    // "<name>_<yyyymmdd>.<extension>": the name in lower case with what no file name may
    // hold replaced, "export" when blank.
    QString suggestedName(const QString& name, const QString& extension) const;

private:
    QString storePath() const;
    QString workstationKey() const;

    const AppState& state_;
    ui::FileDialogService* files_;
    QString workstation_;
};

}  // namespace orlex::core
