// The short-code entry window "科目代號簡碼輸入視窗": the account short code typed (or found
// through "..." in the list looklgitemno) is handed back as 25 characters when an
// account holds it; quitting hands back "". Callers put the first account with that
// short code into their field.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>

#include "framework/PickListDeclaration.h"
#include "framework/QueryWindow.h"
#include "framework/getkey.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::accounting {

class getlgitemno : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit getlgitemno(const framework::FormEnvironment& environment);

    // Opens the window in the caller's session (items open there) and returns its answer.
    static QString ask(const framework::FormEnvironment& environment);
    // The account code of the first account (in code order) with the short code; "" when none.
    static QString accountOf(db::DataSession& session, const QString& shortCode);

    framework::getkey* Getkey1 = nullptr;
    QPushButton* Lookbtn = nullptr;
    QString answer;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override { answer.clear(); }

private:
    void listShortCodes();
};

// The short-code list "會計科目資料瀏覽視窗" over the selected cursor: the chosen short code,
// 25 blanks when quit.
const framework::PickListDeclaration& looklgitemno();

void registerAccountLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::accounting
