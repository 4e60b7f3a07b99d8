// Width and number checks of typed text.
#include "framework/Big5WidthValidator.h"

#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"

namespace orlex::framework {

// Judges typed text in two stages: its width in Big5 bytes first, then, when a mask is set, its
// characters and whether they parse through that mask. Width 0 turns the first stage off, and an
// empty mask the second.
Big5WidthValidator::Big5WidthValidator(int byteWidth, QString numericMask, QObject* parent)
    : QValidator(parent), byteWidth_(byteWidth), mask_(std::move(numericMask)) {}

QValidator::State Big5WidthValidator::validate(QString& input, int&) const {
    if (byteWidth_ > 0 && text::big5Width(input.toStdString()) > byteWidth_) return Invalid;
    if (mask_.isEmpty()) return Acceptable;
    for (QChar c : input) {
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
            c != QLatin1Char(' ')) {
            return Invalid;
        }
    }
    // Permitted characters that do not parse give Intermediate rather than Invalid, so a
    // half-typed number can still be finished.
    return text::parseMask(input.toStdString(), mask_.toStdString()) ? Acceptable : Intermediate;
}

}  // namespace orlex::framework
