/*
 * Builds the byte strings for the pole from one order line and the order total. poleTexts gets the
 * width W from poleWidth, picks the English pair or a Chinese layout from the host's marks, and
 * pads by byte counts so that the figures are right-aligned. Conversion to Big5 comes last, in
 * bytes or fitted.
 */
#include "pos/core/PoleText.h"

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::pos {
namespace {

using text::big5Pad;
using text::fullWidth;
using text::space;
using text::str;

std::string trimmed(const std::string& s) { return text::alltrim(s); }

int big5Len(const std::string& s) { return text::big5Width(s); }

QByteArray bytes(const std::string& utf8) {
    const std::string big5 = text::toBig5(utf8);
    return QByteArray(big5.data(), qsizetype(big5.size()));
}

// Trimmed, then padded or cut to `width` bytes.
QByteArray fitted(const std::string& s, int width) { return bytes(big5Pad(trimmed(s), std::max(width, 0))); }

}  // namespace

int poleWidth(const PosEnvironment& env) {
    const QString w = env.getNmark(QStringLiteral("8"), 397, 2);
    bool ok = false;
    const int n = w.trimmed().toInt(&ok);
    if (!ok || n <= 0 || w.trimmed().size() != w.size()) return 30;
    // toInt also takes a sign, so "+5" passes the test above; this loop sends it back to 30.
    for (const QChar c : w) {
        if (!c.isDigit()) return 30;
    }
    return n;
}

std::vector<QByteArray> poleTexts(const PosEnvironment& env, const PoleInput& in) {
    const int w = poleWidth(env);
    const int half = w / 2;
    const int q = env.quantityDecimals();
    const int a = env.amountDecimals();
    const std::string name = in.name.toStdString();
    const std::string qty = str(in.quantity, 5, q);
    const std::string amount = str(in.amount, 7, a);
    const QString layout = env.getNmark(QStringLiteral("7"), 367, 1);
    std::vector<QByteArray> texts;

    if (env.getNmark(QStringLiteral("8"), 396, 1) != QStringLiteral("0")) {
        const std::string price = trimmed(amount);
        const std::string total = trimmed(str(in.total, 14, a));
        const int totalWidth = layout == QStringLiteral("1") ? half : w;
        std::string text2 = "TOTAL:" + space(std::max(totalWidth - 6 - big5Len(total), 0)) + total;
        // Brings the two English texts to 4W bytes, as much as the three Chinese texts of layout 2
        // (2W + W + W).
        if (layout == QStringLiteral("2")) text2 += space(2 * w);
        texts.push_back(bytes("PRICE:" + space(std::max(w - 6 - big5Len(price), 0)) + price));
        texts.push_back(bytes(text2));
        return texts;
    }
    if (layout == QStringLiteral("0")) {
        const std::string total = trimmed(str(in.total, 14, a));
        // The 14 is the X, five bytes of quantity, a blank and seven of amount: with W 30 the name
        // gets 16.
        texts.push_back(fitted(big5Pad(name, std::max(w - 14, 0)) + "X" + qty + " " + amount, w));
        texts.push_back(fitted("小計:" + space(std::max(w - 5 - big5Len(total), 0)) + total, w));
    } else if (layout == QStringLiteral("1") || layout == QStringLiteral("2")) {
        const std::string total = trimmed(str(in.total, 7, a));
        texts.push_back(fitted(fullWidth(name), layout == QStringLiteral("2") ? 2 * w : w));
        // Counts characters, not bytes: X, quantity and amount make 13, half of W 30 is 15, so two
        // blanks go between and the full-width text fills 30 bytes.
        texts.push_back(fitted(fullWidth("X" + qty + space(std::max(half - 13, 0)) + amount), w));
        texts.push_back(fitted("小計：" + fullWidth(space(std::max(half - 3 - big5Len(total), 0)) + total), w));
    }
    return texts;
}

}  // namespace orlex::pos
