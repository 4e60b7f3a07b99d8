// The send step runs the command once and reads the job number from its
// "request id is N" answer.
#include "platform/office/FaxSession.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace orlex::office {
namespace {

// Drives an external fax command in steps that hand their results on through members. MSFaxon
// finds the program and server, MSFaxSetdoc accepts a file only while a program is known, and
// MSFaxsend needs both. Each of these clears the former message and sets a status, so the caller
// has to read them before the next step. MSFaxoff leaves the last status and job number readable.
constexpr int kSendTimeoutMs = 120000;

}  // namespace

FaxSession::FaxSession(host::ProgramLauncher& launcher, QString command)
    : launcher_(launcher), command_(std::move(command).trimmed()) {}

void FaxSession::MSFaxon(const QString& serverName) {
    message_.clear();
    program_ = command_.isEmpty() ? QString() : launcher_.findProgram(command_);
    // "  fax1 room 2" gives "fax1"; a blank name gives an empty server, and the send step then
    // leaves out -h.
    server_ = serverName.trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
    status_ = program_.isEmpty() ? kConnectFailed : kConnected;
}

void FaxSession::MSFaxSetdoc(const QString& path) {
    message_.clear();
    if (path.trimmed().isEmpty()) {
        message_ = QStringLiteral("W未設定傳真文件檔!");
        status_ = kDocumentFailed;
        return;
    }
    const bool usable = !program_.isEmpty() && QFileInfo(path).isFile();
    // An unusable path also clears the earlier document, so a later send fails instead of faxing
    // the old file.
    document_ = usable ? path : QString();
    status_ = usable ? kDocumentSet : kDocumentFailed;
}

void FaxSession::MSFaxsend(const QString& recipient, const QString& faxNumber, const QString& senderName,
                           const QString& senderFaxNumber) {
    Q_UNUSED(senderFaxNumber);  // only a cover page would show it, and none is sent
    message_.clear();
    if (faxNumber.trimmed().isEmpty()) {
        message_ = QStringLiteral("W未設定傳真號碼!");
        status_ = kSendFailed;
        return;
    }
    if (program_.isEmpty() || document_.isEmpty()) {
        status_ = kSendFailed;
        return;
    }
    const QString number = faxNumber.trimmed();
    // Recipient "Ann" and number "123" give "Ann@123"; without a recipient the number stands
    // alone.
    const QString destination = recipient.trimmed().isEmpty() ? number : recipient.trimmed() + u'@' + number;
    QStringList arguments{QStringLiteral("-n")};
    if (!server_.isEmpty()) arguments << QStringLiteral("-h") << server_;
    if (!senderName.trimmed().isEmpty()) arguments << QStringLiteral("-f") << senderName.trimmed();
    // The "--" ends the options, so a document path beginning with a dash is still taken as a
    // file.
    arguments << QStringLiteral("-d") << destination << QStringLiteral("--") << document_;

    const host::ProgramRun run = launcher_.run(program_, arguments, kSendTimeoutMs);
    if (!run.started || run.exitCode != 0) {
        status_ = kSendFailed;
        return;
    }
    static const QRegularExpression job(QStringLiteral("request id is (\\d+)"));
    const auto match = job.match(run.output);
    // An answer without the phrase still counts as sent, with job number 0.
    jobNumber_ = match.hasMatch() ? match.captured(1).toInt() : 0;
    status_ = kSent;
}

void FaxSession::MSFaxoff() {
    // The configured command is kept, so MSFaxon can connect again.
    document_.clear();
    program_.clear();
    server_.clear();
}

}  // namespace orlex::office
