// The classification import "資料匯入": a CSV file merged into asno by one of three
// modes ("取代", "忽略", "重匯") in one transaction, and the sample file with the header
// line. It works in its caller's data session.
#pragma once

#include <QPushButton>

#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"
#include "framework/stdforms.h"

namespace orlex::reference {

class asnoin final : public framework::stdforms {
    Q_OBJECT
public:
    // `environment.session` must be the caller's data session.
    explicit asnoin(const framework::FormEnvironment& environment);
    static void run(const framework::FormEnvironment& environment);

    framework::getkey* Getkey1 = nullptr;  // 匯入檔案路徑
    framework::scmdbtn* Browsebtn = nullptr;
    framework::opkey* Opkey1 = nullptr;    // 匯入方式
    framework::slabel* Note1 = nullptr;
    QPushButton* Importbtn = nullptr;
    QPushButton* Samplebtn = nullptr;
    QPushButton* Cancelbtn = nullptr;

    QString samplePath() const;
    void browse();
    // True when the window closes.
    bool import();
    void writeSample();

protected:
    void createMembers() override;
};

}  // namespace orlex::reference
