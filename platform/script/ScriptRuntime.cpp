// Runtime functions over the platform's text layer.
#include "platform/script/ScriptRuntime.h"

#include <cmath>

#include "platform/script/ScriptValueConverter.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::script {
namespace {

// Bridges script calls to the text layer: strings go out as UTF-8 and come back as QString,
// numbers pass through ScriptValueConverter::toDecimal before they are formatted or rounded, and
// dates enter through dateOf and leave through the converter's fromDate. The settings are read at
// each call, so a new date format or marks reader applies from the next call on. The converter is
// held by reference and must outlive this object.
std::string u8(const QString& s) { return s.toStdString(); }
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ScriptRuntime::ScriptRuntime(const ScriptValueConverter& converter, RuntimeSettings settings)
    : converter_(converter), settings_(std::move(settings)) {}

QString ScriptRuntime::alltrim(const QString& s) const { return q(text::alltrim(u8(s))); }
QString ScriptRuntime::rtrim(const QString& s) const { return q(text::rtrim(u8(s))); }
QString ScriptRuntime::ltrim(const QString& s) const { return q(text::ltrim(u8(s))); }

QString ScriptRuntime::str(double number, int width, int decimals) const {
    return q(text::str(ScriptValueConverter::toDecimal(number), width, decimals));
}

QString ScriptRuntime::getcomma(double number, int width, int decimals) const {
    return q(text::getcomma(ScriptValueConverter::toDecimal(number), width, decimals));
}

QString ScriptRuntime::getmemotrim(const QString& s) const { return q(text::getmemotrim(u8(s))); }

double ScriptRuntime::val(const QString& s) const { return text::val(u8(s)).toDouble(); }
QString ScriptRuntime::padr(const QString& s, int width) const { return q(text::padr(u8(s), width)); }
QString ScriptRuntime::padl(const QString& s, int width) const { return q(text::padl(u8(s), width)); }
QString ScriptRuntime::padc(const QString& s, int width) const { return q(text::padc(u8(s), width)); }
QString ScriptRuntime::upper(const QString& s) const { return q(text::upper(u8(s))); }
QString ScriptRuntime::lower(const QString& s) const { return q(text::lower(u8(s))); }

QString ScriptRuntime::substr(const QString& s, int start, int length) const {
    return q(text::substrBytes(u8(s), start, length));
}

int ScriptRuntime::at(const QString& needle, const QString& haystack, int occurrence) const {
    return text::at(u8(needle), u8(haystack), occurrence);
}

// Counts Big5 bytes although the argument is UTF-8: a Chinese character takes two bytes in Big5
// but usually three in UTF-8, so neither the size of the converted string nor QString's length can
// replace this.
int ScriptRuntime::len(const QString& s) const { return text::big5Width(u8(s)); }
QString ScriptRuntime::space(int n) const { return q(text::space(n)); }
QString ScriptRuntime::replicate(const QString& s, int times) const { return q(text::replicate(u8(s), times)); }

double ScriptRuntime::round(double number, int decimals) const {
    return ScriptValueConverter::toDecimal(number).rounded(decimals).toDouble();
}

// Truncating the decimal rather than the double hides binary noise: 0.29 * 100 is
// 28.999999999999996 as a double, becomes 29 at 15 digits and gives 29, where a plain cast would
// give 28.
double ScriptRuntime::integer(double number) const {
    return ScriptValueConverter::toDecimal(number).truncated(0).toDouble();
}

// A value that is no date counts as the empty date instead of raising an error. The text
// "2024-03-05" is such a value, so a script must pass it through ctod before dtoc, year or gomonth
// can use it.
text::Date ScriptRuntime::dateOf(const QJSValue& value) const {
    const auto date = ScriptValueConverter::toDate(value);
    return date ? *date : text::Date();
}

QString ScriptRuntime::dtoc(const QJSValue& date) const { return q(text::dtoc(dateOf(date), settings_.dateFormat)); }

QJSValue ScriptRuntime::ctod(const QString& s) const {
    return converter_.fromDate(text::ctod(u8(s), settings_.dateFormat));
}

QString ScriptRuntime::dtos(const QJSValue& date) const { return q(text::dtos(dateOf(date))); }

QJSValue ScriptRuntime::date() const {
    const QDate today = settings_.today ? settings_.today() : QDate::currentDate();
    // Should make refuse the day, the empty date stands in and the script receives null.
    const auto d = text::Date::make(today.year(), today.month(), today.day());
    return converter_.fromDate(d ? *d : text::Date());
}

QJSValue ScriptRuntime::gomonth(const QJSValue& date, int months) const {
    return converter_.fromDate(text::gomonth(dateOf(date), months));
}

int ScriptRuntime::year(const QJSValue& date) const { return dateOf(date).year(); }
int ScriptRuntime::month(const QJSValue& date) const { return dateOf(date).month(); }
int ScriptRuntime::day(const QJSValue& date) const { return dateOf(date).day(); }

// The empty date needs no test of its own because it reaches scripts as null. Date objects, arrays
// and other objects fall through to false, as does NaN, which is not equal to 0; the text "0" is
// not blank and so is not empty either.
bool ScriptRuntime::empty(const QJSValue& value) const {
    if (value.isNull() || value.isUndefined()) return true;
    if (value.isString()) return value.toString().trimmed().isEmpty();
    if (value.isNumber()) return value.toNumber() == 0.0;
    if (value.isBool()) return !value.toBool();
    return false;
}

QString ScriptRuntime::getnmark(const QString& key, int position, int length) const {
    // getmark and get2mark end here with the keys "" and "2". Without a marks reader the answer is
    // an empty string, not an error.
    return settings_.marks ? settings_.marks(key.trimmed(), position, length) : QString();
}

}  // namespace orlex::script
