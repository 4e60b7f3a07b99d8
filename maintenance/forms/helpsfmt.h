// The help-topic search "寇梵操作說明查詢視窗": a help number or a topic text (each
// disables the other while it holds text). A number is the answer as it stands; a topic
// lists every help topic holding the text (a literal, case-sensitive substring test) in
// the result list lookhelp "操作說明資料瀏覽視窗", whose chosen number is the answer.
// Nothing of the system opens it; it is registered by name.
#pragma once

#include "framework/PickListDeclaration.h"
#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::maintenance {

class helpsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    // `environment.session` is the session the window works in; it opens helpkv there.
    explicit helpsfmt(const framework::FormEnvironment& environment);

    framework::fgetkey* Helpno = nullptr;  // 編    號
    framework::getkey* Topic = nullptr;    // 說明主題

    // The number found by the last confirm (ten characters); empty when nothing was searched.
    const QString& found() const { return found_; }

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;

private:
    QString found_;
};

framework::PickListDeclaration lookhelp();
void registerHelpLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::maintenance
