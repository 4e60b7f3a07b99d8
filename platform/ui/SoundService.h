// Plays a sound file without waiting; reports no failure.
#pragma once

#include <QString>

namespace orlex::ui {

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const QString& path) = 0;
};

}  // namespace orlex::ui
