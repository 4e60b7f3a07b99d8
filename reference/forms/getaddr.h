// The address picker "地址輸入法": county, township and road chosen level by level from the
// area tree (the level list seekcity1), the rest added with one-character buttons. It
// hands back the composed text when confirmed, an empty text when cancelled.
#pragma once

#include <QList>
#include <QPushButton>

#include "framework/PickListDeclaration.h"
#include "framework/QueryWindow.h"
#include "framework/stextbox.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::reference {

class getaddr : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit getaddr(const framework::FormEnvironment& environment);

    // Opens the picker in the caller's session and returns its text.
    static QString ask(const framework::FormEnvironment& environment);

    framework::stextbox* Text1 = nullptr;
    QList<QPushButton*> LevelButtons;      // 縣   市, 鄉鎮市區, 路 村 街
    QList<QPushButton*> CharacterButtons;  // the 41 characters in their order
    QString result;
    QString countyCode, townshipCode;

    // The three level buttons' action (level 1 .. 3).
    void chooseLevel(int level);
    void appendText(const QString& piece);

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override { result.clear(); }
};

// The level list "縣市資料瀏覽" over the selected cursor: the name (16) and code (5) of the
// chosen row, "NOSHOW" when cancelled.
const framework::PickListDeclaration& seekcity1();

}  // namespace orlex::reference
