// The mail button "傳郵件": one message to pmailaddr with subject pmaisub, text
// pmailtext and the attachment pmailattach, handed to the workstation's mail client.
// Success shows "傳送完成!"; an error shows its text in "訊息視窗" and sets the form
// set's pKeyvalue to false.
#pragma once

#include <QWidget>

#include "framework/scmdbtn.h"

namespace orlex::framework {

class stdforms;

class msmail : public QWidget {
    Q_OBJECT
public:
    msmail(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Msmail1"));

    scmdbtn* SCMDBTN1;
    QString pmailaddr, pmaisub, pmailtext, pmailattach;

    void send();

private:
    stdforms& form_;
};

}  // namespace orlex::framework
