// A font as layouts and the page model name it: family, size in points and style.
#pragma once

#include <QString>

namespace orlex::report {

struct FontSpec {
    QString family = QStringLiteral("Noto Sans Mono CJK TC");  // its glyphs all map back to text in PDF
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace orlex::report
