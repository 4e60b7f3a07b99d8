// The texts the transfer rules show. The first character is the message kind of the
// message service (S information, W stop, Y yes/no question).
#pragma once

#include <string_view>

namespace orlex::accounting::messages {

// Voucher build
inline constexpr std::string_view kModelMissing = "W分錄代號，需要輸入";
inline constexpr std::string_view kRebuildQuestion = "Y是否重新產生傳票分錄(會刪除已產生之資料)";
inline constexpr std::string_view kModelWithoutLines = "W在分錄設定系統內，找不到此分錄代號";
inline constexpr std::string_view kTooManyVouchers = "W一張轉帳單最多999張傳票,請縮小讀入範圍";

// Save checks
inline constexpr std::string_view kNoLines = "W傳票明細內，沒有資料不可存檔，因存檔後不可修改。";
inline constexpr std::string_view kNoModel = "S 分錄代號不可為空白！";
inline constexpr std::string_view kTypedVoucherNumbers = "S產生傳票號碼功能選自定，則傳票號碼要自行輸入";
inline constexpr std::string_view kUnbalanced = "W傳票借貸金額不平衡，不能存檔";
inline constexpr std::string_view kZeroAmount = "W傳票金額有誤，不能存檔";
inline constexpr std::string_view kNoTransferDate = "W轉帳日期未輸入,不能存檔";
inline constexpr std::string_view kNoVoucherDate = "W傳票日期未輸入,不能存檔";
inline constexpr std::string_view kNoSlipNumber = "W轉帳單號未輸入,不能存檔";
inline constexpr std::string_view kSlipNumberExists = "W此編號已存在檔內";
inline constexpr std::string_view kNumberSettings = "W取傳票號碼時有誤，請檢查";
// "W傳票[" code "]分錄資料不一致,不能存檔"
inline constexpr std::string_view kInconsistentBefore = "W傳票[";
inline constexpr std::string_view kInconsistentAfter = "]分錄資料不一致,不能存檔";
// "W傳票號碼已用完(" prefix "),不能存檔"; slips: "W轉帳單號已用完(" prefix "),不能存檔"
inline constexpr std::string_view kVoucherSerialsUsedBefore = "W傳票號碼已用完(";
inline constexpr std::string_view kSlipSerialsUsedBefore = "W轉帳單號已用完(";
inline constexpr std::string_view kSerialsUsedAfter = "),不能存檔";
inline constexpr std::string_view kDepartmentQuestion = "Y部門代號超過2碼,傳票只存前2碼,是否繼續?";
// "S找不到資產建立系統中攤提的資料 [ " astno "#" period " ]，無法回填已轉傳票資料"
inline constexpr std::string_view kRowMissingBefore = "S找不到資產建立系統中攤提的資料 [ ";
inline constexpr std::string_view kRowMissingOnSave = " ]，無法回填已轉傳票資料";
inline constexpr std::string_view kRowMissingOnDelete = " ]，無法回填刪除已轉傳票資料";
inline constexpr std::string_view kAlreadyTransferred = "W攤提資料已被其他工作站轉帳,存檔取消";
inline constexpr std::string_view kSaveFailed = "S存檔不成功,請重存!";

// Delete
inline constexpr std::string_view kDeleteQuestion = "Y刪除後，傳票檔需要到會計總帳中自行刪除，是否刪除？";

}  // namespace orlex::accounting::messages
