// The users form's editing toolbar: New fills the rights rows from the catalogue, Edit
// brings them into line with it, Save composes the rights strings and stores the typed
// password's verifier, Print opens the user print.
#pragma once

#include "framework/editing/cmdmenu.h"
#include "shell/users/RightsCatalogue.h"

namespace orlex::shell::users {

class usermark;

class UsersToolbar : public framework::cmdmenu {
    Q_OBJECT
public:
    UsersToolbar(usermark& form, QWidget* parent);

    void doNew() override;
    void doEdit() override;
    void doSave() override;
    void printprg() override;

private:
    bool readCatalogue(std::vector<RightsRow>* rows);
    void fillRights(const std::vector<RightsRow>& rows);
    void status(const QString& text);
    bool codeAcceptable(const QString& code);
    usermark& users_;
};

}  // namespace orlex::shell::users
