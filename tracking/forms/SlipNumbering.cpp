// Preview and take of a slip number through getbotno.
#include "tracking/forms/SlipNumbering.h"

#include "core/common/DocumentNumbers.h"
#include "core/common/TableHelpers.h"
#include "framework/stdforms.h"

namespace orlex::tracking {

// Gets slip numbers from getbotno for one counter field of asseqno, passing "0" to look and "1" to
// take. The helpers behind it are made by the first preview() and kept for later calls. Both calls
// select the caller's work area again afterwards.
SlipNumbering::SlipNumbering(framework::stdforms& form, int modeMark, int letterMark, QString counter)
    : form_(form), modeMark_(modeMark), letterMark_(letterMark), counter_(std::move(counter)) {}

SlipNumbering::~SlipNumbering() = default;

bool SlipNumbering::serial() const { return form_.state().getmark(modeMark_, 1) == QStringLiteral("0"); }

namespace {

QString letterOf(const framework::stdforms& form, int mark) {
    const QString letter = form.state().getmark(mark, 1);
    // An unset letter mark is passed on as one blank, not as an empty string.
    return letter.isEmpty() ? QStringLiteral(" ") : letter;
}

}  // namespace

QString SlipNumbering::preview() {
    // tables_ has to come first, since numbers_ is built on it; the member order also destroys
    // numbers_ before tables_.
    if (!numbers_) {
        tables_ = std::make_unique<core::TableHelpers>(form_.state(), form_.messages(), form_.session());
        numbers_ = std::make_unique<core::DocumentNumbers>(*tables_, form_.messages(), form_.session());
    }
    const std::string remembered = form_.session().selectedAlias();
    const core::DocumentNumbers::Number n =
        numbers_->getbotno(QStringLiteral("asseqno"), counter_, letterOf(form_, letterMark_), QStringLiteral("0"));
    if (!remembered.empty()) form_.session().select(remembered);
    return n.outcome.ok() ? n.number : QString();
}

std::optional<QString> SlipNumbering::take() {
    // Called only to make the helpers; the number it returns is dropped.
    if (!numbers_) preview();
    const std::string remembered = form_.session().selectedAlias();
    const core::DocumentNumbers::Number n =
        numbers_->getbotno(QStringLiteral("asseqno"), counter_, letterOf(form_, letterMark_), QStringLiteral("1"));
    if (!remembered.empty()) form_.session().select(remembered);
    if (!n.outcome.ok()) return std::nullopt;
    return n.number;
}

}  // namespace orlex::tracking
