// Absent facility: a plain, fixed answer.
#include "platform/host/KeyboardLayouts.h"

namespace orlex::host {
namespace {

// Answers load and activate with one fixed Absent result, so loadStartupLayouts stops after the US
// layout and returns that failure without asking for the Chinese one.
HostResult absent() {
    return HostResult::failure(HostCode::Absent, "本系統平台不提供鍵盤配置切換,請由桌面環境切換輸入法");
}

}  // namespace

HostResult KeyboardLayouts::load(std::string_view) { return absent(); }
HostResult KeyboardLayouts::activate(std::uint32_t) { return absent(); }
HostResult KeyboardLayouts::loadStartupLayouts() {
    const HostResult us = load(kUsEnglish);
    return us.ok() ? load(kChineseTaiwan) : us;
}

}  // namespace orlex::host
