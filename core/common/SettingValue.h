// One stored program variable's value: a text, a number, a date, a logical value or an
// array of such values (rows x columns, row by row).
#pragma once

#include <QString>
#include <vector>

#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::core {

class SettingValue {
public:
    enum class Kind { Text, Number, Date, Logical, Array };

    SettingValue() = default;  // empty text
    static SettingValue text(QString v);
    static SettingValue number(text::Decimal v);
    static SettingValue date(text::Date v);
    static SettingValue logical(bool v);
    // `elements` holds rows * columns values, row by row.
    static SettingValue array(int rows, int columns, std::vector<SettingValue> elements);

    Kind kind() const { return kind_; }
    const QString& asText() const { return text_; }
    text::Decimal asNumber() const { return number_; }
    text::Date asDate() const { return date_; }
    bool asLogical() const { return logical_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    const std::vector<SettingValue>& elements() const { return elements_; }

    friend bool operator==(const SettingValue& a, const SettingValue& b);

private:
    Kind kind_ = Kind::Text;
    QString text_;
    text::Decimal number_;
    text::Date date_;
    bool logical_ = false;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<SettingValue> elements_;
};

}  // namespace orlex::core
