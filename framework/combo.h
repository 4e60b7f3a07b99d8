// Drop-down list; a character field takes the shown text, a number the 1-based choice.
#pragma once

#include <QComboBox>

#include "framework/FieldControl.h"

namespace orlex::framework {

class combo : public QComboBox, public FieldControl {
    Q_OBJECT
public:
    combo(stdforms& form, QWidget* parent, const QString& name);

protected:
    db::Value controlValue() const override;
    void showValue(const db::Value& value) override;
};

}  // namespace orlex::framework
