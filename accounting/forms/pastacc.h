// The voucher print "資產提列折舊轉帳列印" of a transfer slip: every voucher of the transfer
// form's voucher lines is printed by a run of its own through the layout rpastacc, its
// lines padded to whole pages of ten. Opened over the transfer form's data session; it
// writes nothing but its temporary page tables.
#pragma once

#include "framework/getkey.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"

namespace orlex::accounting {

class pastacc : public framework::stdforms {
    Q_OBJECT
public:
    static constexpr int kLinesPerPage = 10;
    static inline const QString kEndMarker = QStringLiteral("***   以   下   空   白   ***");

    // `astaccno` is the slip the window shows; the lines come from the cursor accitem_v.
    pastacc(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
            const QString& astaccno);
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                    const QString& astaccno);

    framework::getkey* Getkey1 = nullptr;  // 轉帳單號, shown only
    framework::prtseter* Prtseter1 = nullptr;

    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
    QString astaccno_;
};

}  // namespace orlex::accounting
