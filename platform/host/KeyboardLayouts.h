// Keyboard layouts and the phonetic input switch. This platform leaves input methods
// to the desktop, so every call reports that the facility is absent and changes nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/HostResult.h"

namespace orlex::host {

class KeyboardLayouts {
public:
    static constexpr std::string_view kUsEnglish = "00000409";
    static constexpr std::string_view kChineseTaiwan = "00000404";
    static constexpr std::uint32_t kChineseHandle = 0x04040404;
    static constexpr std::uint32_t kUsEnglishHandle = 0x04090409;

    static bool available() { return false; }
    // Loads and activates a layout by its name.
    static HostResult load(std::string_view layout);
    // Switches to a loaded layout by its handle.
    static HostResult activate(std::uint32_t handle);
    // Loads the US layout, then the Chinese one, as the start-up asks.
    static HostResult loadStartupLayouts();
};

}  // namespace orlex::host
