// The batch amortisation run: a straight-line plan and its whole schedule for every
// asset that matches the criteria, optionally posted up to a date, in one transaction.
#pragma once

#include <string>
#include <vector>

#include "depreciation/Plan.h"
#include "depreciation/ScheduleSettings.h"
#include "platform/db/DataSession.h"
#include "platform/text/Date.h"

namespace orlex::depreciation {

struct BatchCriteria {
    std::string astnoFrom, astnoTo;      // inclusive; compared literally (a blank upper bound lets only blank numbers through)
    text::Date getdateFrom, getdateTo;   // inclusive; likewise literal
    std::string titleno, deptno, kindno, keeperno;  // blank: all
    std::string conditions;              // condition list; empty: all
};

struct BatchOptions {
    PeriodKind kind = PeriodKind::Year;  // "年" or "月"
    bool remainderToResidual = false;    // "未提餘額加入殘值"
    bool replanExisting = false;         // "已攤提是否重新計算"
    bool post = false;                   // "提列"
    text::Date postUpTo;                 // "日期"; empty posts nothing
};

namespace batchmessages {
inline constexpr const char* kDone = "S 更新完成";
inline constexpr const char* kSaveFailed = "S存檔不成功,請重存!";
}  // namespace batchmessages

struct BatchResult {
    db::DbResult result;                 // failure: nothing of the run is stored
    std::vector<std::string> skipped;    // one line per asset skipped for its useful life or figures
    long planned = 0;                    // assets given a plan
    bool ok() const { return result.ok(); }
    // The skipped assets as one message (kind letter first), empty when none.
    std::string skippedMessage() const;
};

// Runs the batch. Reads and writes inside one transaction, one asset at a time.
BatchResult runBatchAmortisation(db::DataSession& session, const BatchCriteria& criteria, const BatchOptions& options,
                                 const ScheduleSettings& settings);

}  // namespace orlex::depreciation
