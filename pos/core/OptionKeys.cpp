/*
 * Builds fixed-width option keys and edits memo strings by position, finding a key and counting
 * characters from there.
 */
#include "pos/core/OptionKeys.h"

#include "platform/text/Big5.h"

namespace orlex::pos {

// A serial longer than 10 digits is not cut.
QString serialText(long pkno) { return QString::number(pkno).rightJustified(10, QLatin1Char(' ')); }

QString optionKey(const QString& gtstno, long pkno) {
    return QString::fromStdString(text::big5Pad(gtstno.toStdString(), 20)) + serialText(pkno);
}

QString quantityField(const text::Decimal& quantity) {
    return QString::number(quantity.toLongLong()).rightJustified(5, QLatin1Char(' '));
}

bool memoHolds(const QString& memo, const QString& key) { return !memo.trimmed().isEmpty() && memo.contains(key); }

// Removes the comma and key only, so it suits memos without quantities.
QString withoutKey(const QString& memo, const QString& key) {
    QString out = memo;
    out.remove(QLatin1Char(',') + key);
    return out;
}

QString withoutElement(const QString& memo, const QString& key) {
    const qsizetype at = memo.indexOf(key);
    if (at < 0) return memo;
    const qsizetype from = at > 0 && memo.at(at - 1) == QLatin1Char(',') ? at - 1 : at;
    QString out = memo;
    // Counts from the comma, if there is one, to the end of the 5-character quantity: a
    // 30-character key at position 1 removes 36 characters from position 0.
    out.remove(from, at + key.size() + 5 - from);
    return out;
}

text::Decimal elementQuantity(const QString& memo, const QString& key) {
    const qsizetype at = memo.indexOf(key);
    if (at < 0) return {};
    const QString field = memo.mid(at + key.size(), 5).trimmed();
    // A field that does not parse also counts as 0.
    return text::Decimal::parse(field.toStdString()).value_or(text::Decimal());
}

QString withQuantity(const QString& memo, const QString& key, const text::Decimal& quantity) {
    const qsizetype at = memo.indexOf(key);
    if (at < 0) return memo;
    QString out = memo;
    // Overwrites exactly 5 characters, so a quantity of up to 5 digits leaves later elements in
    // place.
    out.replace(at + key.size(), 5, quantityField(quantity));
    return out;
}

}  // namespace orlex::pos
