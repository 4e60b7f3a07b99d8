// The status window of an import of a large file: how far the reading and then the
// writing have come, with Esc to stop either. Cleared when the import is over (or the
// object goes).
#pragma once

#include <QString>
#include <cstddef>

#include "platform/ui/StatusTextService.h"
#include "platform/ui/forms/EscapeWatch.h"

namespace orlex::ui {

class ImportProgress {
public:
    // `status` may be null: nothing is shown, Esc still stops.
    explicit ImportProgress(StatusTextService* status) : status_(status) {}
    ~ImportProgress() { clear(); }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    // Each shows how far the run is and returns false once the user pressed Esc.
    bool reading(std::size_t doneBytes, std::size_t totalBytes);
    bool writing(long written, long total);
    bool stopped() const { return stopped_; }
    void clear();

    // The message after a stopped import: "S 匯入已中止，未更新任何資料".
    static QString stoppedMessage();

private:
    bool show(const QString& text);
    StatusTextService* status_;
    EscapeWatch escape_;
    bool stopped_ = false;
    bool shown_ = false;
};

}  // namespace orlex::ui
