/*
 * Works out the font, colours and captions of menu, kind, goods and option buttons from database
 * rows and the environment's settings. A style starts from the defaults; when a setting allows it,
 * the row's non-zero colours and its font string are laid over them, so a blank field leaves the
 * default standing. The caption functions turn a decimal into text and give an empty string for
 * zero.
 */
#include "pos/core/ButtonStyle.h"

namespace orlex::pos {

text::Decimal numberOf(const db::Record& row, const std::string& field) { return row.get(field).number(); }

// Trimmed, so that a field holding only blanks counts as empty when a caller looks for a fallback.
QString textOf(const db::Record& row, const std::string& field) {
    return QString::fromStdString(row.get(field).text()).trimmed();
}

// Expects a name, a size and a further part, separated by commas. "Arial,12.5,B" gives Arial at
// 13, as the size is rounded to the nearest whole number. "Arial,12" lacks the second comma and
// changes the name only. Without a comma or a name the style stays as it was.
void applyFontString(const QString& fontString, SlotStyle& style) {
    const QString s = fontString.trimmed();
    const int first = s.indexOf(QLatin1Char(','));
    if (first < 0) return;
    const int second = s.indexOf(QLatin1Char(','), first + 1);
    const QString name = s.left(first).trimmed();
    const QString size = second < 0 ? QString() : s.mid(first + 1, second - first - 1);
    if (name.isEmpty()) return;
    style.fontName = name;
    bool isNumber = false;
    const double points = size.trimmed().toDouble(&isNumber);
    // An empty, non-numeric or non-positive size keeps the caption's size.
    if (isNumber && points > 0) style.fontSize = int(points + 0.5);
}

SlotStyle clearedStyle(const PosEnvironment& env, SlotKind kind) {
    SlotStyle style;
    style.fontName = env.lcFont_Default_name;
    style.fontSize = env.lnFont_Default_size;
    style.backColor = kind == SlotKind::Menu   ? env.lnTmbtn_default_color
                      : kind == SlotKind::Kind ? env.lnTkbtn_default_color
                                               : env.lnTgbtn_default_color;
    return style;
}

SlotStyle slotStyle(const PosEnvironment& env, SlotKind kind, const db::Record& row, const db::Record& kindRow) {
    SlotStyle style = clearedStyle(env, kind);
    // Unless the mark is "1", colours and fonts stored in the rows are ignored and the defaults
    // stand.
    if (env.lcFont_Default_mark != QStringLiteral("1")) return style;
    auto colour = [&](const db::Record& r, const char* field) { return int(numberOf(r, field).toLongLong()); };
    QString font;
    switch (kind) {
    case SlotKind::Menu:
        // Zero means that no colour is set, here and in the other kinds.
        if (colour(row, "tsmcolor")) style.foreColor = colour(row, "tsmcolor");
        if (colour(row, "tsmbcolor")) style.backColor = colour(row, "tsmbcolor");
        font = textOf(row, "tsmfont");
        break;
    case SlotKind::Kind:
        if (colour(row, "tskcolor")) style.foreColor = colour(row, "tskcolor");
        if (colour(row, "tskbcolor")) style.backColor = colour(row, "tskbcolor");
        font = textOf(row, "tskfont");
        break;
    case SlotKind::Goods:
        // The order matters: the kind's text colour comes first and the goods' own replaces it.
        // With tskcolor 255, a tsgcolor of 0 leaves 255 and one of 128 gives 128. The background
        // is not taken from the kind.
        if (colour(kindRow, "tskcolor")) style.foreColor = colour(kindRow, "tskcolor");
        if (colour(row, "tsgcolor")) style.foreColor = colour(row, "tsgcolor");
        if (colour(row, "tsgbcolor")) style.backColor = colour(row, "tsgbcolor");
        font = textOf(row, "tsgfont");
        if (font.isEmpty()) font = textOf(kindRow, "tskfont");
        break;
    }
    // The last fallback, after the row's font and, for goods, the kind's. If this string cannot be
    // read either, the name and size from clearedStyle remain.
    if (font.isEmpty()) font = env.lcFont_Default_String;
    applyFontString(font, style);
    return style;
}

SlotStyle clearedOptionItemStyle(const PosEnvironment& env) {
    SlotStyle style;
    style.fontName = env.lcFont_Default_name;
    style.fontSize = env.lnFont_Default_size;
    style.backColor = env.lnTsmbtn_default_color;
    return style;
}

SlotStyle optionItemStyle(const PosEnvironment& env, const db::Record& row) {
    SlotStyle style = clearedOptionItemStyle(env);
    // Option items have a switch of their own, separate from lcFont_Default_mark.
    if (env.getNmark(QStringLiteral("6"), 55, 1) != QStringLiteral("1")) return style;
    const int back = int(numberOf(row, "bbackcolor").toLongLong());
    if (back) style.backColor = back;
    // An empty gfontname has no comma, so the default name and size stay; lcFont_Default_String is
    // not consulted here.
    applyFontString(textOf(row, "gfontname"), style);
    const int fore = int(numberOf(row, "gfontcolor").toLongLong());
    if (fore) style.foreColor = fore;
    return style;
}

QString priceCaption(const PosEnvironment& env, const text::Decimal& price) {
    if (price.isZero()) return {};
    // The "!" switches to the configured prefix, which is trimmed, so a blank one leaves just "$"
    // before the price; otherwise the caption starts with "NT$".
    const QString prefix = env.getNmark(QStringLiteral("0"), 95, 1) == QStringLiteral("!")
                               ? env.getNmark(QStringLiteral("0"), 92, 3).trimmed()
                               : QStringLiteral("NT");
    return prefix + QStringLiteral("$") + QString::fromStdString(price.toString(env.priceDecimals()));
}

QString addOnCaption(const PosEnvironment& env, const text::Decimal& price) {
    if (price.isZero()) return {};
    return QStringLiteral("+") + QString::fromStdString(price.toString(env.priceDecimals()));
}

QString quantityNote(const PosEnvironment& env, const text::Decimal& quantity) {
    if (quantity.isZero()) return {};
    return QStringLiteral("X") + QString::fromStdString(quantity.toString(env.quantityDecimals()));
}

}  // namespace orlex::pos
