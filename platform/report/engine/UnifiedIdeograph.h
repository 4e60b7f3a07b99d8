// The CJK Unified Ideograph that a radical or compatibility ideograph stands for: CJK
// fonts draw both with one glyph, so a PDF's text map may name either.
#pragma once

namespace orlex::report {

class UnifiedIdeograph {
public:
    // The unified ideograph for a Kangxi radical, a CJK radical supplement character or a
    // CJK compatibility ideograph; 0 for any other code point, or one with no such equivalent.
    static char32_t of(char32_t codePoint);
    // True for a code point of those blocks.
    static bool isVariantForm(char32_t codePoint);
};

}  // namespace orlex::report
