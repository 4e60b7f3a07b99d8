// The settings form "系統參數設定處理": five pages built from the settings catalogue, the
// temporary folder, the form colour and page 2's counter boxes, which write their field
// under the counter table's lock as soon as they are left.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "framework/stdforms.h"
#include "framework/stdpage.h"
#include "framework/stextbox.h"

namespace orlex::ui { class ColourDialogService; }

namespace orlex::maintenance {

class setmark : public framework::stdforms {
    Q_OBJECT
public:
    // colours: the colour dialog; null uses the desktop's.
    setmark(const framework::FormEnvironment& environment, ui::ColourDialogService* colours);
    ~setmark() override;

    framework::stdpage* Pageframe1 = nullptr;
    framework::stextbox* Temppath = nullptr;  // [04]暫存目錄
    QLabel* Colorsample = nullptr;             // " 背   景 "
    QPushButton* Colorbtn = nullptr;           // 更改顏色
    QPushButton* Command1 = nullptr;           // confirm
    QPushButton* Command2 = nullptr;           // quit
    // One control per catalogue item, in catalogue order (null for a hidden flag).
    std::vector<QWidget*> controls;
    // One "目前編號" box per counter, in counter catalogue order.
    std::vector<framework::stextbox*> counters;

    void confirm();
    void quit();
    void chooseColour();
    // Writes a counter box's text into its field when it changed since shown.
    void writeCounter(std::size_t index);

protected:
    void createMembers() override;

private:
    QString controlValue(std::size_t index) const;
    long long sampleRgb() const;
    void setSample(long long rgb);

    ui::ColourDialogService* colours_;
    std::unique_ptr<ui::ColourDialogService> ownColours_;
    std::vector<QString> loaded_;           // the hidden items' values as loaded
    std::vector<QString> counterShown_;     // what each counter box last showed or wrote
    long long sample_ = 0;
};

}  // namespace orlex::maintenance
