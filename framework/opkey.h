// Option group: its value is the 1-based number of the chosen button. The entry test
// is on the group; the key map is carried by its first two buttons only.
#pragma once

#include <QButtonGroup>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include "framework/FieldControl.h"

namespace orlex::framework {

class opkey : public QWidget, public FieldControl {
    Q_OBJECT
public:
    opkey(stdforms& form, QWidget* parent, const QString& name,
          const QStringList& captions = {QStringLiteral("Option1"), QStringLiteral("Option2")});

    int value() const { return group_.checkedId(); }
    void setValue(int value);
    QRadioButton* button(int number) const { return buttons_.value(number - 1); }

    QList<QWidget*> keyMapWidgets() const override;

protected:
    // No button chosen stores 0.
    db::Value controlValue() const override { return db::Value::numeric(value() < 0 ? 0 : value()); }
    void showValue(const db::Value& v) override { setValue(int(v.number().toLongLong())); }
    void setEnterable(bool enterable) override;

private:
    QButtonGroup group_;
    QList<QRadioButton*> buttons_;
};

}  // namespace orlex::framework
