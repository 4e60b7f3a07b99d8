// What a table button shows, as plain rules: the shown amount with the surcharge, the
// people text, the colour by status, the time fraction with its bar and warning
// lights, and the caption font from the table's font text; and the lite button's
// forms of them.
#pragma once

#include <QString>
#include <QTime>
#include <optional>

#include "platform/text/Decimal.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

inline const QString kReserved = QStringLiteral("保留中");
inline const QString kDining = QStringLiteral("用餐中");
inline const QString kAwaitingCheckout = QStringLiteral("待結帳");
inline const QString kPaid = QStringLiteral("已結帳");

// The host's status colours (_xSavecolor, _xUseColor, _xPayColor, _xEmptyColor).
struct TableColours {
    int save = 0x80FFFF;
    int use = 0x8080FF;
    int pay = 0xC0C0C0;
    int empty = 0xFFFFFF;
};

// The settings the table button reads.
struct TableDisplaySettings {
    text::Decimal surcharge;    // mark7 258: percentage added to an unpaid amount
    bool showAmount = false;    // mark7 340 "1"
    text::Decimal firstWarn;    // mark8 358 as a fraction; 0.8 when not given
    text::Decimal secondWarn;   // mark8 360 as a fraction; 0: no second warning
    bool compactSplit = false;  // mark7 350 "0"
    int amountDecimals = 0;     // cAmodec

    static TableDisplaySettings of(const PosEnvironment& env);
};

text::Decimal shownAmount(const TableDisplaySettings& s, const QString& nowcond, const text::Decimal& tamount);
// "4人", or with the amount shown "4人$110".
QString peopleText(const TableDisplaySettings& s, long inpeople, const QString& nowcond, const text::Decimal& tamount);
// The colour of the table's shape by status; a free table its own colour when above 0.
int statusColour(const TableColours& c, const QString& nowcond, long tbcolor);
// The colour a split draws: as above, but a table waiting for checkout shows its own.
int splitColour(const TableColours& c, const QString& nowcond, long tbcolor);
int ownColour(const TableColours& c, long tbcolor);

// "HH:MM" as a time of day; nullopt for a blank or unreadable text.
std::optional<QTime> startTime(const QString& intime);
// How far another station's clock may run ahead of this one.
inline constexpr int kClockSkewMinutes = 5;
// Whole minutes from the start to now; a start less than kClockSkewMinutes later than the
// clock is now (0), one further ahead began the day before.
long elapsedMinutes(const QTime& start, const QTime& now);

struct TimeBar {
    text::Decimal fraction;  // elapsed share of the dining time, 4 decimals
    int width = 0;           // the table's width times the fraction, unbounded
    bool firstLight = false, secondLight = false;
};
// Nothing when there is no start time or usetime is 0 or below.
std::optional<TimeBar> timeBar(const TableDisplaySettings& s, const QString& intime, const QTime& now,
                               const text::Decimal& usetime, int tableWidth);
// The bar of a merge member: the head's width, lights by the head's fraction.
TimeBar memberBar(const TableDisplaySettings& s, const std::optional<TimeBar>& head);

// The caption's font from "name,size,...": a part not given leaves the font's own.
struct CaptionFont {
    std::optional<QString> name;
    std::optional<int> size;
};
CaptionFont captionFont(const QString& tbfont);

// ---- lite button
QString liteStatus(bool dining, bool english);
QString litePeopleText(long tmqty, const text::Decimal& tamo, int amountDecimals);
int liteColour(const TableColours& c, bool dining, long tabcolor);

}  // namespace orlex::pos
