// The plain rules of the promotions: the validity window and day tests, repricing the
// goods line, the counted quantity of a goods, the limit of a granted quantity, the
// customer discount and the tax. Rows are promotion rows as read (local or server).
#pragma once

#include <QDateTime>
#include <QString>

#include "platform/db/Record.h"
#include "platform/text/Date.h"
#include "pos/core/Order.h"

namespace orlex::pos {

// A date field read locally (a date) or from the server (its text, with or without "-").
text::Date dateOf(const db::Value& value);

// The window holds when `now`'s date lies from begdate to enddate and its "HH:MM" text
// from the begin text to the end text, all bounds included (texts of one day, so a
// window across midnight never holds).
bool windowHolds(const db::Record& row, const QDateTime& now);

enum class DayRule { TimeLimited, Other };  // day9 admits holidays only for the first
// No flag set: no day limit (true). Otherwise the weekday's flag, then day9 (time-
// limited promotion), then day8 on a holiday refusing.
bool dayMatches(const db::Record& row, int weekday, bool holiday, DayRule rule);
bool hasDayLimit(const db::Record& row, DayRule rule);

// Price P and discount D of a promotion on the goods line: P wins; D alone lowers
// saleprice2 to D %; the surcharges are added back and the line is "促". Both 0: no change.
void reprice(OrderLine& line, const text::Decimal& promprice, const text::Decimal& promdis, int priceDecimals);

// The quantities (each rounded to the quantity decimals) of the lines of the menu goods
// that are neither attached, cancelled, discount nor promoted and not used up ("Y").
text::Decimal countedQuantity(const Order& order, const QString& tsmno, long tsgno, int quantityDecimals);

// int(Q / quantity to reach) x quantity granted; 0 below the quantity to reach.
text::Decimal grantLimit(const text::Decimal& counted, const text::Decimal& toReach, const text::Decimal& granted);

// saleprice x rate %, rounded to the price decimals (a rate of 0 leaves it).
void applyCustomerDiscount(OrderLine& line, const text::Decimal& discrate, int priceDecimals);

// The tax: "三聯" adds amount x rate % rounded to the amount decimals, otherwise the
// tax box's value stands.
text::Decimal taxOf(const QString& invoiceKind, const text::Decimal& amount, const text::Decimal& rate,
                    const text::Decimal& taxBox, int amountDecimals);

}  // namespace orlex::pos
