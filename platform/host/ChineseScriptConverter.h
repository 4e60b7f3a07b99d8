// Mapping between Traditional and Simplified Chinese characters over OpenCC, with
// Taiwan's standard character forms on the Traditional side.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace orlex::host {

class ChineseScriptConverter {
public:
    // The converter of the process, opened on first use.
    static ChineseScriptConverter& shared();

    // False when the OpenCC data could not be opened; conversions then return their input.
    bool available() const { return toSimplified_ != nullptr && toTraditional_ != nullptr; }

    // UTF-8 in, UTF-8 out.
    std::string toSimplified(std::string_view utf8);
    std::string toTraditional(std::string_view utf8);

    ChineseScriptConverter(const ChineseScriptConverter&) = delete;
    ChineseScriptConverter& operator=(const ChineseScriptConverter&) = delete;
    ~ChineseScriptConverter();

private:
    ChineseScriptConverter();
    std::string convert(void* handle, std::string_view utf8);

    std::mutex mutex_;  // one OpenCC handle is not safe for concurrent use
    void* toSimplified_ = nullptr;
    void* toTraditional_ = nullptr;
};

}  // namespace orlex::host
