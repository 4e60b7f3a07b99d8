// The user print "使用者密碼列印視窗": the code of the user being printed and the print
// setter, whose run method prints the users form's current user and its rights rows
// through the layout "rpumark". The stored verifier is never handed to the layout.
#pragma once

#include <QLineEdit>

#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "shell/users/UsersServices.h"

namespace orlex::shell::users {

class pusermark : public framework::stdforms {
    Q_OBJECT
public:
    // `environment.session` is the users form's session, holding usermark_v and useritem_v.
    pusermark(const framework::FormEnvironment& environment, const UsersServices& services, const QString& cLogno);

    QLineEdit* Text1 = nullptr;  // 使用識別碼, read-only
    framework::prtseter* Prtseter2 = nullptr;

    // The print setter's run method.
    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    const UsersServices& services_;
    QString cLogno_;
};

}  // namespace orlex::shell::users
