// The texts the slip write-backs show; the first character is the message kind.
#pragma once

#include <string_view>

namespace orlex::slips::messages {

// Holds the fixed texts that the slip code returns as messages; callers copy them into a
// std::string and add details only at the end, so the leading kind character stays first.
inline constexpr std::string_view kSaveFailed = "S存檔不成功,請重存!";
inline constexpr std::string_view kDeleteFailed = "S刪除不成功,請重來!";
inline constexpr std::string_view kSaveContinue = "Y存檔完成,是否繼續";
inline constexpr std::string_view kDeleteQuestion = "Y確定刪除本筆資料";
inline constexpr std::string_view kNumberExists = "W此編號已存在檔內";
inline constexpr std::string_view kNoNumber = "S單號沒有輸入,不可存檔";
inline constexpr std::string_view kNumberUnavailable = "S無法取得單號,請重存!";
inline constexpr std::string_view kSlipGone = "S此單據已被刪除,請重新查詢";
inline constexpr std::string_view kTotalBelowZero = "S減值後合計成本不可小於零,請檢查";
inline constexpr std::string_view kOneCounterparty = "w對象:廠商/部門/保管人[只能擇其一]";
// The caller appends the number of the offending line in brackets.
inline constexpr std::string_view kKindSign = "S性質必須是輸入-號或是+號";
inline constexpr std::string_view kNegativeLineQuantity = "S異動數量不可小於零";
// The asset numbers follow the colon, separated by commas.
inline constexpr std::string_view kQuantityBelowZero = "S異動後數量不可小於零:";
// Followed by the largest number the line field can hold, such as 999.9.
inline constexpr std::string_view kTooManyLines = "S項次超過單據可存放的範圍,請分成數張單據:最大項次 ";
inline constexpr std::string_view kFillQuestion = "Y 移轉單中已有資料,是否重新代入?";

}  // namespace orlex::slips::messages
