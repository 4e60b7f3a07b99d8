// Fax steps over the office layer's fax session.
#include "core/host/FaxProcedures.h"

namespace orlex::core {
namespace {

// A setting that is missing or not of the Text kind counts as no command.
QString faxCommand(const AppState& state) {
    const auto it = state.otherVariables.constFind(QString::fromLatin1(FaxProcedures::kFaxCommand));
    return it != state.otherVariables.cend() && it->kind() == SettingValue::Kind::Text ? it->asText().trimmed()
                                                                                      : QString();
}

}  // namespace

// The command is read once, here; a later change of the setting does not reach this object.
FaxProcedures::FaxProcedures(const AppState& state, Messages& messages, const ui::UiServices& services,
                             host::ProgramLauncher& launcher)
    : messages_(messages), services_(services), session_(launcher, faxCommand(state)) {}

// An empty session message means the step had nothing to tell, so no box appears.
void FaxProcedures::showRefusal() {
    if (!session_.message().isEmpty()) messages_.msgbox(session_.message());
}

void FaxProcedures::MSFaxon(const std::optional<QString>& serverName) {
    QString server = serverName.value_or(QString());
    // Only an omitted name is replaced by the network identity. An empty name given by the caller
    // stays empty, as does an omitted one when there is no host service.
    if (!serverName && services_.host) server = services_.host->networkIdentity();
    session_.MSFaxon(server);
}

void FaxProcedures::MSFaxSetdoc(const QString& path) {
    session_.MSFaxSetdoc(path);
    showRefusal();
}

void FaxProcedures::MSFaxsend(const QString& recipient, const std::optional<QString>& faxNumber,
                              const QString& senderName, const QString& senderFaxNumber) {
    // An omitted number is passed as empty text, and the session's message then decides whether
    // the user sees anything.
    session_.MSFaxsend(recipient, faxNumber.value_or(QString()), senderName, senderFaxNumber);
    showRefusal();
}

}  // namespace orlex::core
