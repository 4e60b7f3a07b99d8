// Fields of a separated text: one field by its number, or the first n fields into
// an array. Texts are UTF-8; a separator may be any character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orlex::host {

// Field `number` (from 1) of `text` split at `separator`, blanks kept. A trailing
// separator adds no field. A number below 1 or past the last field gives "".
std::string getMarkStr(std::string_view text, std::string_view separator, int number);

// The first `count` fields of `text` split at `separator` (trimmed; an empty
// separator is one blank). Missing fields are empty; two separators in a row give
// an empty field.
std::vector<std::string> M_Carray(std::string_view text, std::string_view separator, int count);

}  // namespace orlex::host
