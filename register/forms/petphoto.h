// The photo viewer "圖片放大檢視視窗" (opened as getphoto, form set petphoto): one of the
// asset's two pictures large, in one of three fittings and eight turns, and, while the
// card is being edited, the picture's file name, written into the card's buffer.
#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

#include "framework/getkey.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"

namespace orlex::assets {

// The JPG file dialog of the picture fields: the chosen path, or nullopt when cancelled
// or when the path does not fit the bound field (told, never cut).
std::optional<QString> choosePhoto(framework::stdforms& form, const db::FieldDef* field);

class petphoto : public framework::stdforms {
    Q_OBJECT
public:
    // `source` is the card's field ("asset.picpath1"), `path` its box's content and
    // `state` the card's edit state; `environment.session` is the card's data session.
    petphoto(const framework::FormEnvironment& environment, const QString& source, const QString& path, int state);

    void run();

    QLabel* Image1 = nullptr;
    framework::getkey* Getkey1 = nullptr;  // 照片檔名
    framework::scmdbtn* Scmdbtn1 = nullptr;  // browse
    QButtonGroup* Fitting = nullptr;  // 1 實際, 2 裁切, 3 填滿
    QSpinBox* Spinner1 = nullptr;     // 翻轉
    QPushButton* Showbtn = nullptr;   // 顯示
    QPushButton* Exitbtn = nullptr;   // 離開

    // Loads the named picture, fits and turns it and draws it in the frame.
    void display();
    void browse();

protected:
    void createMembers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString source_, path_;
};

}  // namespace orlex::assets
