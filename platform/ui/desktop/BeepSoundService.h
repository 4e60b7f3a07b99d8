// Sound output: without a multimedia module on this platform a sound file is answered
// with the desktop's beep.
#pragma once

#include "platform/ui/SoundService.h"

namespace orlex::ui {

class BeepSoundService final : public SoundService {
public:
    void play(const QString& path) override;
};

}  // namespace orlex::ui
