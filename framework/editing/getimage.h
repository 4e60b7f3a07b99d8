// The picture field: a file-name box, a picture that shows that file stretched to its
// frame, and a browse button (states 1 and 3 only) that picks a JPG file.
#pragma once

#include <QLabel>
#include <QWidget>

#include "framework/getkey.h"
#include "framework/scmdbtn.h"

namespace orlex::framework {

class stdforms;

class getimage : public QWidget {
    Q_OBJECT
public:
    explicit getimage(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Getimage1"));

    getkey* Getkey1;
    QLabel* Image1;
    scmdbtn* Scmdbtn1;

    // Shows the file named by the box (after every refresh of the form).
    void showPicture();
    void browse();

private:
    stdforms& form_;
};

}  // namespace orlex::framework
