// The barcode settings "條碼列印相關參數設定": the label service, the fourteen label
// fields' widths and export boxes with "預設輸出", and the label printer name, over
// settings string 3. Confirm writes positions 1 to 94 and saves the settings file;
// cancel writes nothing.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include "framework/stdforms.h"

namespace orlex::assets {

class barcodeset : public framework::stdforms {
    Q_OBJECT
public:
    explicit barcodeset(const framework::FormEnvironment& environment);

    static void run(const framework::FormEnvironment& environment);

    QButtonGroup* Services = nullptr;  // ids 1..7
    QList<QLineEdit*> Widths;
    QList<QCheckBox*> Exports;
    QCheckBox* Defaults = nullptr;     // 預設輸出
    QLineEdit* Printer = nullptr;
    QPushButton* Command1 = nullptr;   // confirm
    QPushButton* Command2 = nullptr;   // cancel

    void save();

protected:
    void createMembers() override;

private:
    void fillDefaults(bool ticked);
};

}  // namespace orlex::assets
