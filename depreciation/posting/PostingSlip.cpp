/*
 * Filters a slip's lines down to those that are ticked and name an asset, counting an empty or
 * all-space asset number as blank.
 */
#include "depreciation/posting/PostingSlip.h"

namespace orlex::depreciation {

bool PostingLine::isBlank() const { return astno.find_first_not_of(' ') == std::string::npos; }

std::vector<PostingLine> linesToPost(const std::vector<PostingLine>& lines) {
    std::vector<PostingLine> kept;
    for (const PostingLine& line : lines)
        if (line.depmark == 1 && !line.isBlank()) kept.push_back(line);
    return kept;
}

}  // namespace orlex::depreciation
