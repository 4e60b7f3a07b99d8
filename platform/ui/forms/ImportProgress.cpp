// The import's progress in the status window.
#include "platform/ui/forms/ImportProgress.h"

namespace orlex::ui {

bool ImportProgress::reading(std::size_t doneBytes, std::size_t totalBytes) {
    // An empty file counts as fully read, which also avoids dividing by zero; 512 of 2048 bytes
    // gives 51200 / 2048 = 25.
    const int percent = totalBytes ? int(doneBytes * 100 / totalBytes) : 100;
    return show(QStringLiteral("資料讀取中 %1%").arg(percent));
}

bool ImportProgress::writing(long written, long total) {
    return show(QStringLiteral("資料寫入中 %1 / %2 筆").arg(written).arg(total));
}

void ImportProgress::clear() {
    // Only a text shown by this object is wiped, so the destructor's call after an explicit
    // clear() does nothing.
    if (status_ && shown_) status_->showStatus(QString(), StatusWait::GoOn);
    shown_ = false;
}

QString ImportProgress::stoppedMessage() { return QStringLiteral("S 匯入已中止，未更新任何資料"); }

bool ImportProgress::show(const QString& text) {
    if (status_) {
        status_->showStatus(text + QStringLiteral("  (按 Esc 鍵中止)"), StatusWait::GoOn);
        shown_ = true;
    }
    // Polled after the text is set, because poll() also handles the events that draw it.
    if (escape_.poll()) stopped_ = true;
    return !stopped_;
}

}  // namespace orlex::ui
