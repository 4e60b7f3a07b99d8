// The help bar beside the editing toolbar: calculator, help topic and month calendar.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "framework/ClickableImage.h"

namespace orlex::framework {

class stdforms;

class fhelp : public QWidget {
    Q_OBJECT
public:
    fhelp(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Fhelp1"));

    QString ptopic;  // the form's help topic; blank: the help button does nothing

    QPushButton* cacul;
    QPushButton* kvhelp;
    QPushButton* cale;
    ClickableImage* Image1;  // presses cacul
    ClickableImage* Image2;  // presses cale
    ClickableImage* Image3;  // presses kvhelp

    // Calculator programs tried in turn on the search path.
    static QStringList calculatorPrograms();

private:
    void startCalculator();
    void showHelp();
    void showCalendar();
    stdforms& form_;
};

}  // namespace orlex::framework
