// Spinner over a number.
#pragma once

#include <QSpinBox>

#include "framework/FieldControl.h"

namespace orlex::framework {

// Joins QSpinBox to the field logic: controlValue hands the integer out as a numeric value, and
// showValue narrows a number to int.
class spin : public QSpinBox, public FieldControl {
    Q_OBJECT
public:
    spin(stdforms& form, QWidget* parent, const QString& name);

protected:
    db::Value controlValue() const override { return db::Value::numeric(value()); }
    void showValue(const db::Value& v) override { setValue(int(v.number().toLongLong())); }
};

}  // namespace orlex::framework
