// Single-line text of plain characters (Chinese, Latin, digits, punctuation) drawn from
// glyphs looked up once per font and character, where QPainter::drawText would shape
// every cell of a large report again. Text it cannot place exactly as drawText places
// it (other scripts, marks, control characters, characters the font lacks, a font that
// kerns or joins letters, wrapping, underline or italic) is left to drawText.
#pragma once

#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

#include "platform/report/engine/FontSpec.h"

class QPainter;

namespace orlex::report {

class PlainTextPainter {
public:
    // Draws `text` as painter.drawText(rect, flags, text) draws it in the font of `spec`
    // (the painter's pen is used) and returns true; false, with nothing drawn, when the
    // text is not one it can place.
    bool draw(QPainter& painter, const FontSpec& spec, const QRectF& rect, int flags, const QString& text);

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    struct Face {
        FontSpec spec;
        QRawFont raw;
        QHash<char16_t, Glyph> glyphs;  // index 0: the font lacks the character
        bool usable = false;            // shaping gives each character its own glyph and advance
    };
    Face& faceOf(const FontSpec& spec);
    const Glyph& glyphOf(Face& face, char16_t ch);
    // Whether the face shapes a probe of kerning pairs and ligatures glyph for character.
    bool shapesPlainly(Face& face);

    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
};

}  // namespace orlex::report
