// Check box over a logical field; entered only in states 1 and 3.
#pragma once

#include <QCheckBox>

#include "framework/FieldControl.h"

namespace orlex::framework {

class chkbox : public QCheckBox, public FieldControl {
    Q_OBJECT
public:
    chkbox(stdforms& form, QWidget* parent, const QString& name, const QString& caption = QStringLiteral("說明"));

protected:
    db::Value controlValue() const override { return db::Value::logical(isChecked()); }
    void showValue(const db::Value& value) override { setChecked(value.logicalValue()); }
};

}  // namespace orlex::framework
