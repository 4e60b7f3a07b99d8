// Character-level configurations only ("tw2s", "s2tw"): no vocabulary is replaced,
// so a text keeps its words and, in practice, its length.
#include "platform/host/ChineseScriptConverter.h"

#include <opencc.h>

namespace orlex::host {
namespace {

// Converts Chinese text through two OpenCC handles held by one process-wide object. openConfig
// turns OpenCC's failure value of -1 into null, which the destructor and convert both test. Both
// public directions run through convert, which hands back its input when it has no handle, no text
// or no result.
void* openConfig(const char* name) {
    const opencc_t handle = opencc_open(name);
    return handle == reinterpret_cast<opencc_t>(-1) ? nullptr : handle;
}

}  // namespace

ChineseScriptConverter& ChineseScriptConverter::shared() {
    static ChineseScriptConverter converter;
    return converter;
}

ChineseScriptConverter::ChineseScriptConverter()
    : toSimplified_(openConfig("tw2s.json")), toTraditional_(openConfig("s2tw.json")) {}

ChineseScriptConverter::~ChineseScriptConverter() {
    if (toSimplified_) opencc_close(toSimplified_);
    if (toTraditional_) opencc_close(toTraditional_);
}

std::string ChineseScriptConverter::convert(void* handle, std::string_view utf8) {
    if (!handle || utf8.empty()) return std::string(utf8);
    // One mutex covers both directions, so conversions run one at a time; the early return above
    // needs no lock.
    const std::lock_guard lock(mutex_);
    char* converted = opencc_convert_utf8(handle, utf8.data(), utf8.size());
    if (!converted) return std::string(utf8);
    // The text is copied before OpenCC's own buffer goes back to OpenCC's own free function.
    std::string result(converted);
    opencc_convert_utf8_free(converted);
    return result;
}

std::string ChineseScriptConverter::toSimplified(std::string_view utf8) { return convert(toSimplified_, utf8); }
std::string ChineseScriptConverter::toTraditional(std::string_view utf8) { return convert(toTraditional_, utf8); }

}  // namespace orlex::host
