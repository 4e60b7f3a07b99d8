// Numbering settings and field helpers of the slips.
#include "slips/SlipTypes.h"

#include "core/common/AppState.h"
#include "platform/text/StringFunctions.h"

namespace orlex::slips {

// Both settings are one character read at the kind's own positions: a transfer slip takes its mode
// from 306 and its letter from 307.
SlipNumbering SlipNumbering::of(const core::AppState& state, const SlipKind& kind) {
    return {state.getmark(kind.modeMark, 1).toStdString(), state.getmark(kind.letterMark, 1).toStdString()};
}

// A field the row lacks and a null both read as empty, so callers need only test empty().
std::string textOf(const db::Record& row, const char* field) {
    const db::Value* v = row.find(field);
    return v && !v->isNull() ? text::rtrim(v->text()) : std::string();
}

// A missing or null amount counts as zero.
text::Decimal numberOf(const db::Record& row, const char* field) {
    const db::Value* v = row.find(field);
    return v && !v->isNull() ? v->number() : text::Decimal();
}

text::Date dateOf(const db::Record& row, const char* field) {
    const db::Value* v = row.find(field);
    return v && !v->isNull() ? v->dateValue() : text::Date();
}

}  // namespace orlex::slips
