// Preview and take of transfer slip numbers.
#include "accounting/SlipNumbers.h"

#include "accounting/TransferMessages.h"
#include "core/common/DocumentNumbers.h"
#include "platform/db/DataSession.h"

#include <utility>

namespace orlex::accounting {

namespace {

using Status = RegisterNumbers::Status;

// Finds the number of a transfer slip, either as a look ahead with preview or as a real draw with
// take. Both branch on settings_.slipMode in the same way: "1" gives Ok with an empty number, "0"
// works on asseqno.astaseqno, and other values go to the register seqnoasc through a NumberLayout
// built from the transfer date. This helper turns the register's answer into a SlipNumber, so an
// exhausted register names its letter and prefix and other failures give the general settings
// text.
SlipNumber fromRegister(const RegisterNumbers& numbers, const NumberLayout& layout) {
    if (numbers.ok()) return {Status::Ok, numbers.numbers.front(), {}};
    if (numbers.status == Status::Exhausted)
        return {Status::Exhausted, {},
                std::string(messages::kSlipSerialsUsedBefore) + layout.letter + layout.prefix +
                    std::string(messages::kSerialsUsedAfter)};
    return {numbers.status, {}, std::string(messages::kNumberSettings)};
}

}  // namespace

SlipNumbers::SlipNumbers(db::DataSession& session, core::DocumentNumbers& documents, TransferSettings settings)
    : session_(session), documents_(documents), settings_(std::move(settings)) {}

SlipNumber SlipNumbers::preview(text::Date transferDate) const {
    if (settings_.slipMode == "1") return {Status::Ok, {}, {}};
    if (settings_.slipMode == "0") {
        db::DbResult result;
        const std::optional<db::Value> stored = session_.queryValue("SELECT astaseqno FROM asseqno", {}, &result);
        // A failed read must end here: an absent value is passed on as an empty QString, and
        // without this test a database error would look the same.
        if (!result) return {Status::Failed, {}, std::string(messages::kNumberSettings)};
        const QString next = core::DocumentNumbers::nextNumber(
            stored ? QString::fromStdString(stored->text()) : QString(), QString::fromStdString(settings_.slipLetter));
        if (next.isEmpty())
            return {Status::Exhausted, {},
                    QStringLiteral("W單據編號(astaseqno)已達 %1,無法再自動編號,請洽系統管理員")
                        .arg(core::DocumentNumbers::kLastSerial)
                        .toStdString()};
        return {Status::Ok, next.toStdString(), {}};
    }
    const std::optional<NumberLayout> layout = NumberLayout::forSlip(settings_, transferDate);
    if (!layout) return {Status::Failed, {}, std::string(messages::kNumberSettings)};
    return fromRegister(PeriodRegister(session_, "seqnoasc").peek(*layout), *layout);
}

// An Ok preview is no promise. Another workstation can draw the last serial in between, so callers
// must test ok() again here.
SlipNumber SlipNumbers::take(text::Date transferDate) {
    if (settings_.slipMode == "1") return {Status::Ok, {}, {}};
    if (settings_.slipMode == "0") {
        const core::DocumentNumbers::Number taken =
            documents_.getbotno(QStringLiteral("asseqno"), QStringLiteral("astaseqno"),
                                QString::fromStdString(settings_.slipLetter), QStringLiteral("1"));
        if (taken.outcome.ok()) return {Status::Ok, taken.number.toStdString(), {}};
        switch (taken.outcome.code()) {
        case core::Outcome::Code::Refused:  // its message is shown by the document numbers
            // The empty text matters to the saver, which turns it into an empty message list
            // instead of showing one blank message.
            return {Status::Exhausted, {}, {}};
        case core::Outcome::Code::Cancelled:
            return {Status::Cancelled, {}, std::string(messages::kNumberSettings)};
        default:
            return {Status::Failed, {}, std::string(messages::kNumberSettings)};
        }
    }
    const std::optional<NumberLayout> layout = NumberLayout::forSlip(settings_, transferDate);
    if (!layout) return {Status::Failed, {}, std::string(messages::kNumberSettings)};
    return fromRegister(PeriodRegister(session_, "seqnoasc").take(*layout), *layout);
}

}  // namespace orlex::accounting
