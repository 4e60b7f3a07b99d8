// Both helpers walk the text from separator to separator.
#include "platform/host/TextFields.h"

namespace orlex::host {
namespace {

// Removes only blanks, not tabs or line ends. The result is a view into the caller's text and must
// not outlive it.
std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string getMarkStr(std::string_view text, std::string_view separator, int number) {
    if (number < 1 || separator.empty()) return {};
    std::string whole(text);
    // Ending the text with a separator lets the last field be found like the others. "a;b" and
    // "a;b;" therefore both give "b" for field 2 and "" for field 3.
    if (whole.size() < separator.size() || whole.compare(whole.size() - separator.size(), separator.size(), separator) != 0)
        whole += separator;
    std::size_t start = 0;
    for (int field = 1; field < number; ++field) {
        const std::size_t next = whole.find(separator, start);
        if (next == std::string::npos) return {};
        start = next + separator.size();
    }
    const std::size_t end = whole.find(separator, start);
    if (end == std::string::npos) return {};
    return whole.substr(start, end - start);
}

std::vector<std::string> M_Carray(std::string_view text, std::string_view separator, int count) {
    std::vector<std::string> fields;
    if (count <= 0) return fields;
    separator = trimmedBlanks(separator);
    // A separator made only of blanks is trimmed to nothing and ends up here as one blank; " ; "
    // becomes ";".
    if (separator.empty()) separator = " ";
    fields.reserve(std::size_t(count));
    std::size_t start = 0;
    for (int i = 0; i < count; ++i) {
        // `start` equal to the size is still a real, empty field after a trailing separator; only
        // beyond it are fields missing. For "a;" and count 3, `start` goes 0, 2, 3 and the result
        // is "a", "", "".
        if (start > text.size()) {
            fields.emplace_back();
            continue;
        }
        std::size_t end = text.find(separator, start);
        // The last field runs to the end of the text. Adding the separator's length then puts
        // `start` past the end, so later rounds add empty fields.
        if (end == std::string_view::npos) end = text.size();
        fields.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return fields;
}

}  // namespace orlex::host
