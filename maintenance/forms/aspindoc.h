// The column help of the amortisation import "攤提匯入檔案欄位說明": the plan file's and
// the schedule file's columns, each as "(NN)field(description)", the note on the file
// format, and a close button.
#pragma once

#include <QListWidget>
#include <QPushButton>

#include "framework/stdforms.h"

namespace orlex::maintenance {

class aspindoc final : public framework::stdforms {
    Q_OBJECT
public:
    explicit aspindoc(const framework::FormEnvironment& environment);

    QListWidget* Planlist = nullptr;  // 攤提主檔
    QListWidget* Itemlist = nullptr;  // 攤提明細
    QPushButton* Closebtn = nullptr;

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
