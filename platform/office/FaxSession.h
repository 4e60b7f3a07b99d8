// The four-step fax sequence (connect, set the document, send, disconnect) over a
// configured fax command (a HylaFAX-style "sendfax"). With no command configured or
// found, connecting fails with -1, as on a workstation without a fax service.
#pragma once

#include <QString>

#include "platform/host/ProgramLauncher.h"

namespace orlex::office {

class FaxSession {
public:
    // Status codes of the last step.
    static constexpr int kConnected = 1, kDocumentSet = 2, kSent = 3;
    static constexpr int kConnectFailed = -1, kDocumentFailed = -2, kSendFailed = -3;

    // `command`: the fax command from the settings, empty when none is configured.
    FaxSession(host::ProgramLauncher& launcher, QString command);

    // Connects to the server named by the first blank-delimited word of `serverName`
    // (the caller passes this workstation's identity when it has no name).
    void MSFaxon(const QString& serverName);
    // Sets the file to fax; an empty path sets -2 with the message "W未設定傳真文件檔!".
    void MSFaxSetdoc(const QString& path);
    // Sends without a cover page; an empty fax number sets -3 with "W未設定傳真號碼!".
    void MSFaxsend(const QString& recipient, const QString& faxNumber, const QString& senderName = {},
                   const QString& senderFaxNumber = {});
    // Forgets the document and the connection.
    void MSFaxoff();

    int npassokmark() const { return status_; }
    int njobno() const { return jobNumber_; }
    // The kind-W message the last step asks the caller to show, or empty.
    const QString& message() const { return message_; }

private:
    host::ProgramLauncher& launcher_;
    QString command_;
    QString program_;  // the command's full path once connected
    QString server_;
    QString document_;
    int status_ = 0;
    int jobNumber_ = 0;
    QString message_;
};

}  // namespace orlex::office
