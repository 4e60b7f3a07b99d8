// Display and input masks of amount and quantity fields: the mask builders of
// the forms, and formatting and reading numbers and texts through a mask.
// Mask characters: 9 and # digit places, "," a thousands separator, "." the point;
// in text masks also X any character, A a letter, N a letter or digit, ! any
// character upper-cased; any other character stands for itself.
#pragma once

#include "platform/text/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace orlex::text {

// Input mask of `length` characters: all nines for decimals "0", blank or empty;
// for a digit d, (length - d - 1) nines, a point and d nines.
std::string getimk(int length, std::string_view decimals);
// Display mask with thousands separators: the right-most `width` characters of
// "9,999,999,999,999,999,999" plus "." and up to 7 decimal nines; a leading comma
// gets a "9" in front (the mask is then width + 1 long).
std::string getpiccomma(int width, int decimals);

// The number with thousands separators and `decimals` decimals (halves rounded away
// from zero), right-aligned in width + (width - decimals - 2) / 3 characters, the room
// the separators of a `width`-wide number take; asterisks over that field when it does
// not fit.
std::string getcomma(const Decimal& n, int width, int decimals);

// Decimals of a numeric mask: the digit places after its point.
int maskDecimals(std::string_view mask);
// The number right-aligned in the mask, rounded half away from zero to the mask's
// decimals, separators shown only between digits; asterisks over the whole mask
// when the whole part (with its sign) has more digits than the mask places.
std::string formatMask(const Decimal& n, std::string_view mask);
// Reads text typed or shown in a numeric mask (blanks and separators ignored);
// nullopt when it is not a number or does not fit the mask. Blank text is 0.
std::optional<Decimal> parseMask(std::string_view text, std::string_view mask);
// Checks text against a text mask ("99999-99999": digits or blanks around a fixed
// "-") and returns it padded with blanks to the mask's width, "!" places
// upper-cased; nullopt when a character does not fit its place. Places are bytes,
// so text masks serve codes of ASCII characters.
std::optional<std::string> fitTextMask(std::string_view text, std::string_view mask);

}  // namespace orlex::text
