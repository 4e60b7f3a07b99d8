/*
 * Turns a table's stored fields into what its button shows: amount, people text, colour, time bar
 * and caption font. The settings are read once from the environment into a plain struct, and the
 * other functions work only on their arguments, so they keep no state and need no order of calls.
 * Status texts are trimmed before they are compared, since stored fields may be padded.
 */
#include "pos/core/TableDisplay.h"

namespace orlex::pos {
namespace {

// Turns a percentage text into a fraction: "80" gives 0.8, blank or unreadable text gives 0.
text::Decimal percentOf(const QString& setting) {
    return text::Decimal::parse(setting.trimmed().toStdString()).value_or(text::Decimal()).div(100, 4);
}

QString amountText(const text::Decimal& amount, int decimals) {
    return QString::fromStdString(amount.toString(decimals));
}

}  // namespace

TableDisplaySettings TableDisplaySettings::of(const PosEnvironment& env) {
    TableDisplaySettings s;
    // Stays a percentage here, unlike the two warning levels; shownAmount() scales it by 0.01.
    s.surcharge = text::Decimal::parse(env.getNmark(QStringLiteral("7"), 258, 5).trimmed().toStdString())
                      .value_or(text::Decimal());
    s.showAmount = env.getNmark(QStringLiteral("7"), 340, 1) == QStringLiteral("1");
    s.firstWarn = percentOf(env.getNmark(QStringLiteral("8"), 358, 2));
    // A setting of 0 cannot be told from a missing one, so both give the default.
    if (s.firstWarn.isZero()) s.firstWarn = text::Decimal::fromScaled(8, 1);
    s.secondWarn = percentOf(env.getNmark(QStringLiteral("8"), 360, 2));
    s.compactSplit = env.getNmark(QStringLiteral("7"), 350, 1) == QStringLiteral("0");
    s.amountDecimals = env.amountDecimals();
    return s;
}

// With a surcharge of 10, an unpaid 100 shows as 100 * (1 + 10 * 0.01) = 110. A paid amount, or a
// surcharge of 0, passes through without rounding.
text::Decimal shownAmount(const TableDisplaySettings& s, const QString& nowcond, const text::Decimal& tamount) {
    if (nowcond.trimmed() == kPaid || s.surcharge.isZero()) return tamount;
    return (tamount * (text::Decimal(1) + s.surcharge * text::Decimal::fromScaled(1, 2))).rounded(s.amountDecimals);
}

QString peopleText(const TableDisplaySettings& s, long inpeople, const QString& nowcond, const text::Decimal& tamount) {
    QString out = QString::number(inpeople) + QStringLiteral("人");
    if (s.showAmount && !tamount.isZero())
        out += QLatin1Char('$') + amountText(shownAmount(s, nowcond, tamount), s.amountDecimals);
    return out;
}

int ownColour(const TableColours& c, long tbcolor) { return tbcolor > 0 ? int(tbcolor) : c.empty; }

// Any status that is not listed, blank included, is drawn like a free table.
int statusColour(const TableColours& c, const QString& nowcond, long tbcolor) {
    const QString st = nowcond.trimmed();
    if (st == kReserved) return c.save;
    if (st == kDining || st == kAwaitingCheckout) return c.use;
    if (st == kPaid) return c.pay;
    return ownColour(c, tbcolor);
}

int splitColour(const TableColours& c, const QString& nowcond, long tbcolor) {
    return nowcond.trimmed() == kAwaitingCheckout ? ownColour(c, tbcolor) : statusColour(c, nowcond, tbcolor);
}

std::optional<QTime> startTime(const QString& intime) {
    const QTime t = QTime::fromString(intime.trimmed(), QStringLiteral("HH:mm"));
    if (!t.isValid()) return std::nullopt;
    return t;
}

// From 23:50 to 00:20 the difference is -84600 seconds; adding a day gives 1800, so 30 minutes.
// From 12:03 to 12:00 it is -180, inside the skew, so 0. Exactly five minutes ahead already counts
// as the day before and gives 1435.
long elapsedMinutes(const QTime& start, const QTime& now) {
    const QTime from(start.hour(), start.minute(), 0);
    long seconds = from.secsTo(now);
    // A start a little ahead of this clock was written by a station whose clock runs
    // ahead: the meal has just begun. Further ahead, it began the day before.
    if (seconds < 0 && seconds > -kClockSkewMinutes * 60L) return 0;
    if (seconds < 0) seconds += 24L * 3600;
    return seconds / 60;
}

std::optional<TimeBar> timeBar(const TableDisplaySettings& s, const QString& intime, const QTime& now,
                               const text::Decimal& usetime, int tableWidth) {
    const std::optional<QTime> start = startTime(intime);
    if (!start || usetime.sign() <= 0) return std::nullopt;
    TimeBar bar;
    // 45 minutes of 90 give 0.5, and a table 120 wide gets a bar of 60. After 120 minutes the
    // fraction is 1.3333 and the bar is wider than the table; drawing code has to expect that.
    bar.fraction = text::Decimal(elapsedMinutes(*start, now)).abs().divTruncated(usetime, 4);
    bar.width = int((text::Decimal(tableWidth) * bar.fraction).toLongLong());
    // Both comparisons are strict: a fraction exactly at the level does not light yet.
    bar.firstLight = bar.fraction > s.firstWarn;
    bar.secondLight = !s.secondWarn.isZero() && bar.fraction > s.secondWarn;
    return bar;
}

// A head without a time bar gives its members a bar of width 0 with both lights off.
TimeBar memberBar(const TableDisplaySettings&, const std::optional<TimeBar>& head) {
    return head.value_or(TimeBar{});
}

// "Sans,12,B" gives the name Sans and size 12. The size is read only when a second comma closes
// it, and text without a comma sets nothing. A size that is not a positive number is ignored.
CaptionFont captionFont(const QString& tbfont) {
    CaptionFont font;
    const qsizetype first = tbfont.indexOf(QLatin1Char(','));
    if (first < 0) return font;
    const QString name = tbfont.left(first).trimmed();
    if (!name.isEmpty()) font.name = name;
    const qsizetype second = tbfont.indexOf(QLatin1Char(','), first + 1);
    if (second < 0) return font;
    bool ok = false;
    const int size = tbfont.mid(first + 1, second - first - 1).trimmed().toInt(&ok);
    if (ok && size > 0) font.size = size;
    return font;
}

QString liteStatus(bool dining, bool english) {
    if (!dining) return {};
    return english ? QStringLiteral("Dine In") : kDining;
}

// Unlike peopleText(), it adds no surcharge and shows any amount other than zero without asking a
// setting.
QString litePeopleText(long tmqty, const text::Decimal& tamo, int amountDecimals) {
    QString out = QString::number(tmqty) + QStringLiteral("人");
    if (!tamo.isZero()) out += QLatin1Char('$') + amountText(tamo, amountDecimals);
    return out;
}

int liteColour(const TableColours& c, bool dining, long tabcolor) { return dining ? c.use : ownColour(c, tabcolor); }

}  // namespace orlex::pos
