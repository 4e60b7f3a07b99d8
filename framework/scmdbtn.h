// The library's plain command button: no entry test, key map or rights test; its owner
// gives it caption ("\<" marks the access key), picture and action.
#pragma once

#include <QPushButton>

namespace orlex::framework {

class scmdbtn : public QPushButton {
    Q_OBJECT
public:
    scmdbtn(QWidget* parent, const QString& name, const QString& designedCaption = QStringLiteral("Command1"));
};

}  // namespace orlex::framework
