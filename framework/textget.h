// The memo box for remarks and other long texts, with the phrase picker of its group.
#pragma once

#include <QPlainTextEdit>

#include "framework/FieldControl.h"

namespace orlex::framework {

class textget : public QPlainTextEdit, public FieldControl {
    Q_OBJECT
public:
    textget(stdforms& form, QWidget* parent, const QString& name);

    bool penablephrase = false;
    QString pphrasefilter = QStringLiteral("備註片語");
    QString plookform = QStringLiteral("lookphrase");
    double pshowrow = 5;
    double pshowcol = 20;

    void doubleClicked() override;

protected:
    db::Value controlValue() const override;
    void showValue(const db::Value& value) override;
    void setEnterable(bool enterable) override;
};

}  // namespace orlex::framework
