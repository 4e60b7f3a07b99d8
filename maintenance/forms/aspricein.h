// The amortisation import window "攤提資料轉入": the plan and schedule file paths, each
// with "瀏覽", the mode for an asset that already has a plan (忽略 / 取代), "匯入說明"
// (the column help aspindoc), "匯入" and quit. It runs in the edit state and stays open
// after an import.
#pragma once

#include <QPushButton>

#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/stdforms.h"

namespace orlex::maintenance {

class aspricein final : public framework::stdforms {
    Q_OBJECT
public:
    explicit aspricein(const framework::FormEnvironment& environment);

    framework::getkey* Planpath = nullptr;      // 攤提主檔匯入檔案路徑
    QPushButton* Planbrowse = nullptr;
    framework::getkey* Itempath = nullptr;      // 攤提明細匯入檔案路徑
    QPushButton* Itembrowse = nullptr;
    framework::opkey* Opkey1 = nullptr;         // 重新更新方式: 忽略, 取代
    QPushButton* Helpbtn = nullptr;             // 匯入說明
    QPushButton* Importbtn = nullptr;           // 匯入
    QPushButton* Closebtn = nullptr;

    void browse(framework::getkey& box);
    // One import; true when it wrote.
    bool import();

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
