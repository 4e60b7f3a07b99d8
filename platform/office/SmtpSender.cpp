// libcurl does the SMTP dialogue; the message is rendered here and uploaded from
// memory. Credentials go through curl's own options, never into a URL or a text.
#include "platform/office/SmtpSender.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/host/TextFields.h"
#include "platform/office/MimeMessage.h"

namespace orlex::office {
namespace {

constexpr int kMaxAttachments = 99;

struct Upload {
    const std::string* data;
    std::size_t offset = 0;
};

std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t room = size * count;
    const std::size_t left = upload->data->size() - upload->offset;
    const std::size_t n = std::min(room, left);
    std::memcpy(buffer, upload->data->data() + upload->offset, n);
    upload->offset += n;
    return n;
}

SmtpOutcome failure(int number, int step, std::string message) {
    SmtpOutcome outcome;
    outcome.errorNumber = number;
    outcome.errorStep = step;
    outcome.errorMessage = std::move(message);
    return outcome;
}

std::string withoutSecret(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) text.replace(at, secret.size(), "***");
    return text;
}

std::optional<MimeAttachment> attachmentOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (path.empty() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return MimeAttachment{QFileInfo(file).fileName().toStdString(), std::string(bytes.constData(), std::size_t(bytes.size()))};
}

struct CurlGuard {
    CURL* curl = curl_easy_init();
    curl_slist* recipients = nullptr;
    ~CurlGuard() {
        curl_slist_free_all(recipients);
        if (curl) curl_easy_cleanup(curl);
    }
};

}  // namespace

std::string SmtpOutcome::text(const std::string& recipient) const {
    if (sent) return "郵件已傳送成功至\r" + recipient;
    char number[32];
    char step[32];
    std::snprintf(number, sizeof number, "%10d", errorNumber);
    std::snprintf(step, sizeof step, "%10d", errorStep);
    return std::string("錯誤代號: ") + number + "\r錯誤行號: " + step + "\r錯誤訊息: " + errorMessage;
}

SmtpOutcome SendMailByGmail(const SmtpSettings& settings, const std::string& sender, const std::string& recipient,
                            const std::string& subject, const std::string& body, const std::string& attachments,
                            const std::optional<std::string>& account, const std::optional<std::string>& password) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::string user = account.value_or(settings.defaultAccount);
    const std::string secret = account ? password.value_or(std::string()) : settings.defaultPassword;
    if (settings.server.empty()) return failure(-1, 1, "未設定 SMTP 郵件伺服器");
    if (settings.port <= 0 || settings.port > 65535) return failure(-1, 1, "SMTP 連接埠不正確");
    // Without encryption the password would cross the network in the clear.
    const bool loopback = settings.server == "127.0.0.1" || settings.server == "localhost" || settings.server == "::1";
    if (settings.security == SmtpSecurity::None && !loopback)
        return failure(-1, 1, "未加密的 SMTP 連線只限本機伺服器");

    MimeMessage message{sender, recipient, subject, body, {}};
    const std::vector<std::string> from = mailAddresses(sender);
    std::vector<std::string> to = mailAddresses(recipient);
    if (from.size() != 1) return failure(-1, 2, "寄件者地址不正確: " + sender);
    if (to.empty()) return failure(-1, 2, "收件者地址不正確: " + recipient);
    to.push_back(from.front());  // blind copy to the sender

    if (!attachments.empty()) {
        const std::vector<std::string> paths = attachments.find(';') != std::string::npos
                                                   ? host::M_Carray(attachments, ";", kMaxAttachments)
                                                   : std::vector<std::string>{attachments};
        for (const std::string& path : paths) {
            if (auto attachment = attachmentOf(path)) message.attachments.push_back(std::move(*attachment));
        }
    }

    const auto date = QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString();
    const auto id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@orlex";
    const std::optional<std::string> text = message.render(date, id);
    if (!text) return failure(-1, 2, "郵件地址含有換行字元");

    CurlGuard guard;
    if (!guard.curl) return failure(CURLE_FAILED_INIT, 1, "無法啟動郵件傳送元件");
    CURL* curl = guard.curl;
    const bool implicitTls = settings.security == SmtpSecurity::ImplicitTls;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + settings.server + ":" +
                            std::to_string(settings.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, implicitTls ? "smtps" : "smtp");
    if (settings.security == SmtpSecurity::StartTls) curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.c_str());
    }
    const std::string mailFrom = "<" + from.front() + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
    for (const std::string& address : to) guard.recipients = curl_slist_append(guard.recipients, ("<" + address + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, guard.recipients);
    Upload upload{&*text};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.timeoutSeconds));
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);

    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) {
        long response = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
        std::string why = errors[0] ? errors : curl_easy_strerror(rc);
        if (response > 0) why += " (" + std::to_string(response) + ")";
        return failure(int(rc), 4, withoutSecret(why, secret));
    }
    SmtpOutcome outcome;
    outcome.sent = true;
    return outcome;
}

}  // namespace orlex::office
