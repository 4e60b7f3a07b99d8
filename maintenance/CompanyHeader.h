// The company header: the nine program-wide texts naming the user's company, each held
// padded with blanks, or cut, to its width in Big5 bytes.
#pragma once

#include <QString>
#include <array>

#include "core/common/AppState.h"

namespace orlex::maintenance {

struct CompanyHeaderField {
    const char* caption;  // UTF-8; the second English address line has none
    int width;
    QString core::AppState::*variable;
};

// In the order the header form shows them.
const std::array<CompanyHeaderField, 9>& companyHeaderFields();

// `text` padded with blanks, or cut, to exactly `width` Big5 bytes.
QString fitToWidth(const QString& text, int width);

}  // namespace orlex::maintenance
