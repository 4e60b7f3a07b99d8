// Mail button over the mail procedures.
#include "framework/editing/msmail.h"

#include <QHBoxLayout>

#include "core/host/MailProcedures.h"
#include "framework/editing/LibraryPicture.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// Passes the four mail properties to MailProcedures when the button is clicked or send() is
// called. The outcome is left in the form set's pKeyvalue, which the caller can read once send()
// returns.
msmail::msmail(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    if (form.english()) setWindowTitle(QStringLiteral("Mail"));
    SCMDBTN1 = new scmdbtn(this, QStringLiteral("SCMDBTN1"), QStringLiteral("傳郵件"));
    LibraryPicture::onButton(SCMDBTN1, form.state(), QStringLiteral("kvemail.ico"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(SCMDBTN1);
    connect(SCMDBTN1, &QPushButton::clicked, this, [this] { send(); });
}

void msmail::send() {
    // Starts as "true" and is turned to "false" only by warn(), so each failing path has to go
    // through warn() before it returns.
    form_.pKeyvalue = QStringLiteral("true");
    const bool english = form_.english();
    const auto warn = [this, english](const QString& text) {
        form_.pKeyvalue = QStringLiteral("false");
        ui::MessageRequest request;
        request.kind = QLatin1Char('W');
        request.title = english ? QStringLiteral("Message window") : QStringLiteral("訊息視窗");
        request.text = text;
        request.icon = ui::MessageIcon::Stop;
        request.buttons = {ui::MessageButton::Ok};
        request.escapeAnswer = static_cast<int>(ui::MessageButton::Ok);
        // Without a message service nothing is shown, but pKeyvalue is already "false" by then.
        if (auto* messages = form_.environment().ui.messages) messages->ask(request);
    };
    host::ProgramLauncher* launcher = form_.environment().launcher;
    if (!launcher) {
        warn(english ? QStringLiteral("No mail client is installed") : QStringLiteral("系統未安裝郵件程式"));
        return;
    }
    // The launcher is passed by reference, so the null test above has to come first.
    core::MailProcedures mail(form_.state(), form_.messages(), form_.environment().ui, *launcher, &form_.session());
    // A path of blanks only becomes an empty string, meaning no attachment; any other path is
    // passed on untrimmed, unlike the address and the subject.
    const QString attachment = pmailattach.trimmed().isEmpty() ? QString() : pmailattach;
    const core::Outcome sent = mail.kvmail(pmailaddr.trimmed(), pmaisub.trimmed(), pmailtext, attachment);
    if (!sent.ok()) {
        warn(sent.message());
        return;
    }
    form_.messages().msgbox(QStringLiteral("S") +
                            (english ? QStringLiteral("The transfer is complete!") : QStringLiteral("傳送完成!")));
}

}  // namespace orlex::framework
