// Saving and deleting a posting slip: one transaction that takes back what the stored
// slip posted (read from disk at save time) and posts the current lines, so a schedule
// row is flagged, its plan's counts move and the charge reaches the asset's accumulated
// depreciation exactly once.
#pragma once

#include <string>
#include <vector>

#include "depreciation/posting/PostingSlip.h"
#include "platform/db/DataSession.h"

namespace orlex::depreciation {

namespace postingmessages {
inline constexpr const char* kPostedTwice = "S下列期別已提列,不可重複提列:";
inline constexpr const char* kMissingRows = "S下列資料已不存在,無法提列:";
inline constexpr const char* kSaveFailed = "S存檔不成功,請重存!";
inline constexpr const char* kDeleteFailed = "S刪除不成功,請重來!";
inline constexpr const char* kNothingToSave = "S沒有勾選提列的資料,不需存檔";
}  // namespace postingmessages

enum class PostingOutcome {
    Done,
    Refused,   // a check stopped it before anything was written; `message` lists why
    Failed,    // a write or the commit failed; everything was rolled back
};

struct PostingResult {
    PostingOutcome outcome = PostingOutcome::Done;
    std::string message;      // for Refused: the message with one line per asset and period
    db::DbResult result;      // for Failed: the engine's failure
    bool done() const { return outcome == PostingOutcome::Done; }
};

struct PostingSettings {
    bool offBookAtZero = false;   // mark 312 "1": tabchk follows totcost − tdepcost > 0
};

// Lines of one slip naming the same schedule row twice (the copy button): Refused with
// the list; a slip with no ticked line naming an asset: Refused, there is nothing to
// post. Checked before a number is taken. Blank and unticked lines are ignored.
PostingResult checkPostingLines(const std::vector<PostingLine>& lines);

// Saves the slip `header.tradeno` (a new slip when `isNew`): in one transaction unposts
// the lines stored under the number, posts the ticked lines naming an asset in order
// (each schedule row only while open: a row posted elsewhere refuses the save, as does a
// line whose schedule row, plan or asset is gone), applies the off-book rule to the
// assets touched, and writes the header and the posted lines (with their line numbers).
PostingResult savePosting(db::DataSession& session, const PostingHeader& header, const std::vector<PostingLine>& lines,
                          bool isNew, const PostingSettings& settings);

// Deletes the slip: unposts every stored line (skipping rows that are gone), applies the
// off-book rule and deletes the header and the lines, in one transaction.
PostingResult deletePosting(db::DataSession& session, const std::string& tradeno, const PostingSettings& settings);

}  // namespace orlex::depreciation
