// The runtime functions a site script calls by name: the string, number and date
// functions of the platform's text layer (widths and positions in Big5 bytes), the
// settings marks and a few helpers. Dates are Date objects, the empty date null.
#pragma once

#include <QDate>
#include <QJSValue>
#include <QObject>
#include <QString>

#include <functional>

#include "platform/text/DateFunctions.h"

namespace orlex::script {

class ScriptValueConverter;

struct RuntimeSettings {
    // Reads `length` characters at `position` of the settings string named by `key`
    // ("" the main string, "2" ... "9", "0", "a" ... "j"); empty when not given.
    std::function<QString(const QString& key, int position, int length)> marks;
    text::DateFormat dateFormat = text::DateFormat::YearMonthDay;
    std::function<QDate()> today;  // empty: the system's date
};

class ScriptRuntime : public QObject {
    Q_OBJECT
public:
    ScriptRuntime(const ScriptValueConverter& converter, RuntimeSettings settings);

    const RuntimeSettings& settings() const { return settings_; }
    void setSettings(RuntimeSettings settings) { settings_ = std::move(settings); }
    void setDateFormat(text::DateFormat format) { settings_.dateFormat = format; }

    Q_INVOKABLE QString alltrim(const QString& s) const;
    Q_INVOKABLE QString trim(const QString& s) const { return rtrim(s); }
    Q_INVOKABLE QString rtrim(const QString& s) const;
    Q_INVOKABLE QString ltrim(const QString& s) const;
    Q_INVOKABLE QString str(double number, int width = 10, int decimals = 0) const;
    Q_INVOKABLE double val(const QString& s) const;
    Q_INVOKABLE QString padr(const QString& s, int width) const;
    Q_INVOKABLE QString padl(const QString& s, int width) const;
    Q_INVOKABLE QString padc(const QString& s, int width) const;
    Q_INVOKABLE QString upper(const QString& s) const;
    Q_INVOKABLE QString lower(const QString& s) const;
    Q_INVOKABLE QString substr(const QString& s, int start, int length = -1) const;
    Q_INVOKABLE QString left(const QString& s, int length) const { return substr(s, 1, length); }
    Q_INVOKABLE int at(const QString& needle, const QString& haystack, int occurrence = 1) const;
    Q_INVOKABLE int len(const QString& s) const;
    Q_INVOKABLE QString space(int n) const;
    Q_INVOKABLE QString replicate(const QString& s, int times) const;
    Q_INVOKABLE double round(double number, int decimals = 0) const;
    Q_INVOKABLE double integer(double number) const;
    // Thousands separators and decimals, right-aligned in the width a separated number
    // of `width` characters takes.
    Q_INVOKABLE QString getcomma(double number, int width, int decimals) const;
    // A multi-line text as one line: each line trimmed, joined without separators.
    Q_INVOKABLE QString getmemotrim(const QString& s) const;

    Q_INVOKABLE QString dtoc(const QJSValue& date) const;
    Q_INVOKABLE QJSValue ctod(const QString& text) const;
    Q_INVOKABLE QString dtos(const QJSValue& date) const;
    Q_INVOKABLE QJSValue date() const;
    Q_INVOKABLE QJSValue gomonth(const QJSValue& date, int months) const;
    Q_INVOKABLE int year(const QJSValue& date) const;
    Q_INVOKABLE int month(const QJSValue& date) const;
    Q_INVOKABLE int day(const QJSValue& date) const;

    // Blank text, 0, false, null, undefined, the empty date.
    Q_INVOKABLE bool empty(const QJSValue& value) const;
    Q_INVOKABLE QJSValue iif(bool condition, const QJSValue& whenTrue, const QJSValue& whenFalse) const {
        return condition ? whenTrue : whenFalse;
    }

    Q_INVOKABLE QString getmark(int position, int length = 1) const { return getnmark(QString(), position, length); }
    Q_INVOKABLE QString get2mark(int position, int length = 1) const {
        return getnmark(QStringLiteral("2"), position, length);
    }
    Q_INVOKABLE QString getnmark(const QString& key, int position, int length = 1) const;

private:
    text::Date dateOf(const QJSValue& value) const;
    const ScriptValueConverter& converter_;
    RuntimeSettings settings_;
};

}  // namespace orlex::script
