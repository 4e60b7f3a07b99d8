/*
 * Turns one sale line and the running total into the byte strings sent to a customer pole display.
 * tilePolePieces settles type, layout and width, composes two texts measured in Big5 bytes, and
 * lets piece cut them into fixed-length parts. Texts and cuts depend on each other: a text has to
 * fill the columns its pieces are cut from, so a change to one needs the same change in the other.
 */
#include "pos/core/TileDisplay.h"

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::pos {
namespace {

// Bytes from..from+count-1 (1-based) of the Big5 form of a text, blank-filled.
QByteArray piece(const std::string& utf8, int from, int count) {
    std::string big5 = text::toBig5(text::alltrim(utf8));
    const std::size_t end = std::size_t(from - 1 + count);
    // Blank-filling up to the last byte wanted keeps the read below inside the buffer and gives a
    // short text its full length.
    if (big5.size() < end) big5.append(end - big5.size(), ' ');
    return QByteArray(big5.data() + from - 1, count);
}

int width(const PosEnvironment& env, const TilePoleMarks& marks) {
    bool ok = false;
    const int w = env.getNmark(marks.k, marks.width, 2).trimmed().toInt(&ok);
    return ok && w > 0 ? w : 30;
}

}  // namespace

std::vector<QByteArray> tilePolePieces(const PosEnvironment& env, const PoleInput& in, const TilePoleMarks& marks) {
    using text::fullWidth;
    using text::space;
    using text::str;
    const bool chinese = env.getNmark(marks.k, marks.layout, 1) == QStringLiteral("0");
    const int w = marks.layoutOnly ? (chinese ? 30 : 20) : width(env, marks);
    const int h = w / 2;
    const int a = env.amountDecimals();
    const std::string name = in.name.toStdString();
    const std::string q = str(in.quantity, 5, env.quantityDecimals());
    const std::string amount = str(in.amount, 7, a);
    const std::string t14 = text::alltrim(str(in.total, 14, a));
    const std::string t7 = text::alltrim(str(in.total, 7, a));
    const QString type = marks.layoutOnly ? (chinese ? QStringLiteral("1") : QStringLiteral("0"))
                                          : env.getNmark(marks.k, marks.type, 1);
    const auto right = [](const std::string& head, const std::string& tail, int width) {
        return head + space(std::max(width - text::big5Width(head) - text::big5Width(tail), 0)) + tail;
    };
    std::string first, second;
    if (chinese) {
        if (type == QStringLiteral("0")) {
            // The tail is X, 5 of quantity, a blank and 7 of amount, 14 bytes in all, so at w = 30
            // the name gets 16.
            first = text::big5Cut(name, std::max(w - 14, 0)) + "X" + q + " " + amount;
            second = right("小計:", t14, w);
        } else {
            const int nameWidth = type == QStringLiteral("2") ? 2 * w : w;
            // Full-width characters take two bytes: at w = 30, 1 + 5 + 2 blanks + 7 makes 15
            // characters, which fill the 30 bytes after the name.
            first = text::big5Pad(fullWidth(name), nameWidth) + fullWidth("X" + q + space(std::max(h - 13, 0)) + amount);
            second = "小計：" + fullWidth(space(std::max(h - 3 - int(t7.size()), 0)) + t7);
        }
    } else {
        first = right("PRICE:", text::alltrim(amount), w);
        second = right("TOTAL:", t14, type == QStringLiteral("1") ? h : w);
    }
    if (type == QStringLiteral("0")) return {piece(first, 1, w), piece(second, 1, w)};
    if (type == QStringLiteral("1") && chinese) return {piece(first, 1, w), piece(first, w + 1, w), piece(second, 1, w)};
    if (type == QStringLiteral("1")) return {piece(first, 1, w), piece(second, 1, h)};
    if (type == QStringLiteral("2")) return {piece(first, 1, 2 * w), piece(first, 2 * w + 1, w), piece(second, 1, w)};
    // An unknown type gives no pieces, and the touch then sends nothing.
    return {};
}

}  // namespace orlex::pos
