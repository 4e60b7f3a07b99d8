// Chained replacement over the formatted amount.
#include "platform/host/PriceCode.h"

#include <vector>

#include "platform/host/Utf8Characters.h"

namespace orlex::host {
namespace {

// Scans the old text once from left to right and builds a new one, so text put in by `to` is not
// searched again within the same call. `from` must not be empty, or `start` would stop advancing.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string ntop(const text::Decimal& price, std::string_view alphabet, std::string_view decimals) {
    std::vector<std::string> codes = utf8Characters(alphabet);
    // Guarantees that codes[0] to codes[12] exist for the loop below, however short the alphabet
    // is.
    codes.resize(13, std::string(" "));

    int places = 0;
    if (decimals.size() == 1 && decimals[0] >= '0' && decimals[0] <= '9') places = decimals[0] - '0';
    std::string result = price.toString(places);

    static constexpr std::string_view kSymbols[13] = {"0", "1", "2", "3", "4", "5", "6",
                                                      "7", "8", "9", ".", "+", "-"};
    // With an alphabet beginning "1A", the amount "10" becomes "11" in the step for "0" and "AA"
    // in the step for "1". Changing the order of kSymbols therefore changes the codes.
    for (std::size_t i = 0; i < 13; ++i) replaceAll(result, kSymbols[i], codes[i]);
    return result;
}

}  // namespace orlex::host
