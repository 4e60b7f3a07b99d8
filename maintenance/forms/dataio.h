// The data transfer hub "資料傳輸處理系統": the asset, supplier and amortisation imports
// (opened by name, modal, without a rights pair), the rebuild of the asset-number counters
// and close.
#pragma once

#include <QPushButton>

#include "framework/stdforms.h"

namespace orlex::maintenance {

class dataio final : public framework::stdforms {
    Q_OBJECT
public:
    explicit dataio(const framework::FormEnvironment& environment);

    QPushButton* Assetbtn = nullptr;   // 資產資料轉入
    QPushButton* Supbtn = nullptr;     // 廠商資料轉入
    QPushButton* Pricebtn = nullptr;   // 攤提資料轉入
    QPushButton* Numberbtn = nullptr;  // 資產編號轉入
    QPushButton* Closebtn = nullptr;

    // The counter rebuild under the numbering mode (mark 300) and letter (mark 301).
    void rebuildNumbers();

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
