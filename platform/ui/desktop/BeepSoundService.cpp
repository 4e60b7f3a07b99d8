// The beep stands in for the file's sound.
#include "platform/ui/desktop/BeepSoundService.h"

#include <QApplication>

namespace orlex::ui {

void BeepSoundService::play(const QString&) { QApplication::beep(); }

}  // namespace orlex::ui
