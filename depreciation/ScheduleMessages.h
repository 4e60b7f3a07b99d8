// The texts the schedule rules show. The first character is the message kind of
// the message service (S information, W stop, Y yes/no question).
#pragma once

#include <string_view>

namespace orlex::depreciation::messages {

inline constexpr std::string_view kGenerateGuard =
    "Y未提金額不能為零或期數不能為零,折舊方式必須選擇<參數設定>";
inline constexpr std::string_view kReplanQuestion = "Y已有紀錄,是否重新計算?";
inline constexpr std::string_view kPeriodsBelowDone = "Y攤提期數不可小於已攤提期數?";
inline constexpr std::string_view kResidualZero = "Y預留殘值不能為零";
inline constexpr std::string_view kExtendQuestion = "Y是否作屆期延長?";
inline constexpr std::string_view kRecalculateQuestion =
    "Y 是否重新計算「累積折舊」及「期末帳面」金額？";
inline constexpr std::string_view kNewResidualNotBelow = "S 新預留殘值不可大於預留殘值";
inline constexpr std::string_view kExtensionCountMissing = "S 期數未輸入,請檢查";
inline constexpr std::string_view kFixedRateResidual = "S定率攤提法,預留殘值不能小於或等於零";
inline constexpr std::string_view kTooManyPeriods = "W攤提期數不可超過999期";
inline constexpr std::string_view kAmountTooLarge = "W金額超過九位整數,無法攤提";
inline constexpr std::string_view kNoStartDate = "W起始日期空白,無法攤提";
inline constexpr std::string_view kExtensionKind = "S 折舊期別必須選擇年或月";
inline constexpr std::string_view kPeriodTwice = "S期別重複,每一期別只能有一筆,請檢查";
inline constexpr std::string_view kEndBeforeStart = "S終止日期不可早於起始日期,請檢查";

}  // namespace orlex::depreciation::messages
