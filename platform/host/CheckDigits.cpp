// The sums follow the published check rules; a character that is not a digit counts 0.
#include "platform/host/CheckDigits.h"

#include <array>

namespace orlex::host {
namespace {

// Validates two kinds of registration number by weighted digit sums that must divide by ten. chkid
// trims blanks and tabs, then picks the check by kind, so the exact length tests see only the
// number itself. Both checks read digits through digitAt, which keeps indexing in range.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

int digitAt(std::string_view s, std::size_t index) {
    if (index >= s.size()) return 0;
    const char c = s[index];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Adds tens and ones, so it holds for 0 to 99; the largest product passed in is 4 * 9 = 36.
int digitSum(int n) { return n / 10 + n % 10; }

bool companyNumberValid(std::string_view n) {
    if (n.size() != 8) return false;
    int sum = digitAt(n, 0) + digitAt(n, 2) + digitAt(n, 4) + digitAt(n, 7);
    for (std::size_t i : {1u, 3u, 5u}) sum += digitSum(2 * digitAt(n, i));
    sum += digitSum(4 * digitAt(n, 6));
    if (sum % 10 == 0) return true;
    // A seventh digit 7 gives 28, whose digit sum 10 may also count as 9 modulo ten: "12345675"
    // sums to 39 and passes here.
    return digitAt(n, 6) == 7 && (sum + 1) % 10 == 0;
}

// Two-digit codes of the first letter, A to Z.
constexpr std::array<int, 26> kLetterCodes = {
    10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19, 20, 21,
    22, 35, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33};

bool personalNumberValid(std::string_view n) {
    if (n.size() != 10) return false;
    char letter = n[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return false;
    const int code = kLetterCodes[std::size_t(letter - 'A')];
    // For A123456789 the code 10 gives 1 + 0, the weighted digits add 120 and the last digit 9, so
    // 130 passes.
    int sum = code / 10 + 9 * (code % 10);
    for (std::size_t i = 1; i <= 8; ++i) sum += digitAt(n, i) * int(9 - i);
    sum += digitAt(n, n.size() - 1);
    return sum % 10 == 0;
}

}  // namespace

bool chkid(std::string_view kind, std::string_view number) {
    number = trimmed(number);
    if (kind == "C") return companyNumberValid(number);
    if (kind == "P") return personalNumberValid(number);
    return false;
}

}  // namespace orlex::host
