// Refuses text wider than a number of Big5 bytes, and in numeric boxes anything that is
// not part of a number of the mask.
#pragma once

#include <QValidator>

namespace orlex::framework {

class Big5WidthValidator : public QValidator {
    Q_OBJECT
public:
    Big5WidthValidator(int byteWidth, QString numericMask, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    int byteWidth_;
    QString mask_;
};

}  // namespace orlex::framework
