// A borderless container of seven strict date boxes Stextbox1 to Stextbox7 (Stextbox3
// hidden), four buttons Scmdbtn1 to Scmdbtn4 without captions and one label; no
// behaviour of its own.
#pragma once

#include <QList>
#include <QWidget>

#include "framework/editing/StrictDateBox.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"

namespace orlex::framework {

class dbwgetkey : public QWidget {
    Q_OBJECT
public:
    dbwgetkey(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Dbwgetkey1"));
    QList<StrictDateBox*> Stextbox;  // Stextbox1 .. Stextbox7 at 0 .. 6
    QList<scmdbtn*> Scmdbtn;         // Scmdbtn1 .. Scmdbtn4 at 0 .. 3
    slabel* Slabel1;
};

}  // namespace orlex::framework
