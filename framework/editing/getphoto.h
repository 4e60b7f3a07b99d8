// A picture kept in a field of the current row: "新增" picks a BMP file and stores it in
// the field named by pphofield (a memo field holds the file's bytes, base64-encoded, so
// the picture lives with the row; a character field holds the file's path), "修改"
// opens the picture file pphobjname in the workstation's program for it, "放大" has no
// action. The buttons can be used only in edit states 1 and 3.
#pragma once

#include <QFrame>
#include <QLabel>

#include "framework/scmdbtn.h"
#include "framework/slabel.h"

namespace orlex::framework {

class stdforms;

class getphoto : public QFrame {
    Q_OBJECT
public:
    getphoto(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Getphoto1"));

    QLabel* photokey;
    scmdbtn* Scmdbtn1;  // "新增"
    scmdbtn* Scmdbtn2;  // "修改"
    scmdbtn* Scmdbtn3;  // "放大"
    slabel* Slabel1;
    QString pphofield = QStringLiteral("gphoto");
    QString pphobjname;

    void addPicture();
    void editPicture();
    // Shows the picture of the current row's field.
    void showPicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyState();
    stdforms& form_;
};

}  // namespace orlex::framework
