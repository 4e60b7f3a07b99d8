// Direct sending against a local SMTP listener: the message and its attachments
// arrive, a refused login and an unreachable server are failures.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LocalSmtpServer.h"
#include "platform/office/MimeMessage.h"
#include "platform/office/SmtpSender.h"

using namespace orlex::office;

namespace {

// The account and password are defaults, used when a call names none. The first test relies on
// them, while the refused login passes its own. The timeouts bound the run if the listener stops
// answering.
SmtpSettings localSettings(int port) {
    SmtpSettings s;
    s.server = "127.0.0.1";
    s.port = port;
    s.security = SmtpSecurity::None;
    s.defaultAccount = "sender@example.com";
    s.defaultPassword = "s3cret-pass";
    s.connectTimeoutSeconds = 5;
    s.timeoutSeconds = 15;
    return s;
}

// The name is decoded as UTF-8 so that the Chinese file name survives, and f closes on return,
// before the sender reads the file.
std::string writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path.toStdString();
}

bool contains(const std::string& haystack, const std::string& needle) { return haystack.find(needle) != std::string::npos; }

// The result has no line breaks, so it matches a message only while the encoded text fits on one
// line there. The HTML body, for example, is 29 bytes and gives 40 characters.
std::string b64(const std::string& s) { return QByteArray::fromStdString(s).toBase64().toStdString(); }

}  // namespace

TEST(SmtpSender, MessageAndAttachmentsArrive) {
    QTemporaryDir dir;
    const std::string first = writeFile(dir, "清冊.csv", "astno,name\r\nA0001,desk\r\n");
    const std::string second = writeFile(dir, "b.txt", "second file");
    // The credentials equal the defaults in localSettings, so the login succeeds although the call
    // passes none.
    LocalSmtpServer server("sender@example.com", "s3cret-pass");

    // An empty element between the paths and a missing file are skipped; the rest are sent.
    const std::string attachments = first + ";;" + dir.filePath(QStringLiteral("missing.txt")).toStdString() + ";" + second;
    const SmtpOutcome outcome = SendMailByGmail(localSettings(server.port()), "sender@example.com",
                                                "keeper@example.com", "財產清冊", "<html><b>請查收</b></html>", attachments);
    // Waits for the server thread to end; the fields checked below are not complete before that.
    server.finish();
    ASSERT_TRUE(outcome.sent) << outcome.text("");
    EXPECT_EQ(outcome.title(), "傳送成功");
    EXPECT_EQ(outcome.text("keeper@example.com"), "郵件已傳送成功至\rkeeper@example.com");

    EXPECT_EQ(server.loginUser, "sender@example.com");
    EXPECT_EQ(server.mailFrom, "<sender@example.com>");
    // The sender is a second envelope recipient and so receives a copy. The missing Bcc header
    // checked below keeps that copy hidden from the addressee.
    EXPECT_EQ(server.recipients, (std::vector<std::string>{"<keeper@example.com>", "<sender@example.com>"}));
    EXPECT_TRUE(contains(server.data, "To: keeper@example.com\r\n"));
    EXPECT_FALSE(contains(server.data, "Bcc:"));
    // Header text outside ASCII has to be sent as an encoded word; the file name of the attachment
    // is handled the same way.
    EXPECT_TRUE(contains(server.data, "Subject: =?UTF-8?B?" + b64("財產清冊") + "?="));
    EXPECT_TRUE(contains(server.data, "Content-Type: text/html; charset=UTF-8"));
    EXPECT_TRUE(contains(server.data, b64("<html><b>請查收</b></html>")));
    EXPECT_TRUE(contains(server.data, "filename=\"=?UTF-8?B?" + b64("清冊.csv") + "?=\""));
    EXPECT_TRUE(contains(server.data, b64("astno,name\r\nA0001,desk\r\n")));
    EXPECT_TRUE(contains(server.data, b64("second file")));
    EXPECT_FALSE(contains(server.data, "missing.txt"));
}

TEST(SmtpSender, RefusedLoginIsAFailureWithoutThePassword) {
    // The server expects another password than the one sent, so it answers the login with 535.
    LocalSmtpServer server("sender@example.com", "another-pass");
    const SmtpOutcome outcome = SendMailByGmail(localSettings(server.port()), "sender@example.com",
                                                "keeper@example.com", "s", "plain body", "", std::string("sender@example.com"),
                                                std::string("s3cret-pass"));
    server.finish();
    EXPECT_FALSE(outcome.sent);
    // The sender must stop at the refusal; no part of the message may have been transmitted.
    EXPECT_TRUE(server.data.empty());
    EXPECT_EQ(outcome.title(), "傳送失敗");
    const std::string text = outcome.text("keeper@example.com");
    EXPECT_TRUE(text.rfind("錯誤代號: ", 0) == 0) << text;
    // The step number is padded on the left to a fixed width, and lines are separated by a bare
    // carriage return. Step 4 is what a refused login reports, as against 1 and 2 for the bad
    // inputs below.
    EXPECT_TRUE(contains(text, "\r錯誤行號:          4\r錯誤訊息: ")) << text;
    EXPECT_FALSE(contains(text, "s3cret-pass"));
}

// A failed connection is checked through sent alone, and rejected inputs through errorStep: 1 for
// the settings and 2 for the recipients.
TEST(SmtpSender, UnreachableServerAndBadInputsFail) {
    // A port that was just free: nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    const int port = ntohs(a.sin_port);
    ::close(fd);
    EXPECT_FALSE(SendMailByGmail(localSettings(port), "a@b.tw", "c@d.tw", "s", "b", "").sent);

    SmtpSettings noServer = localSettings(port);
    noServer.server.clear();
    EXPECT_EQ(SendMailByGmail(noServer, "a@b.tw", "c@d.tw", "s", "b", "").errorStep, 1);
    // The settings still ask for no encryption. That is accepted for the loopback address in the
    // first test but refused for another host, before an account and password could travel in
    // clear text.
    SmtpSettings clearText = localSettings(port);
    clearText.server = "mail.example.com";
    EXPECT_EQ(SendMailByGmail(clearText, "a@b.tw", "c@d.tw", "s", "b", "").errorStep, 1);
    // The line break would add a header of the caller's choosing to the message, so such a
    // recipient is rejected.
    EXPECT_EQ(SendMailByGmail(localSettings(port), "a@b.tw", "c@d.tw\r\nBcc: x@y.z", "s", "b", "").errorStep, 2);
    // Separators and blanks alone hold no address, which counts as having no recipient.
    EXPECT_EQ(SendMailByGmail(localSettings(port), "a@b.tw", " ; ", "s", "b", "").errorStep, 2);
}

TEST(MimeMessage, BodyKindAndAddresses) {
    // The body is HTML when it starts with the html tag in any letter case. A single blank before
    // the tag, as set below, makes it plain text.
    MimeMessage m{"a@b.tw", "c@d.tw", "s", "<HtMl>x", {}};
    EXPECT_TRUE(m.bodyIsHtml());
    m.body = " <html>";
    EXPECT_FALSE(m.bodyIsHtml());
    // Semicolons and commas both separate addresses, a display name is dropped in favour of the
    // part in angle brackets, and empty elements vanish.
    EXPECT_EQ(mailAddresses("王小明 <a@b.tw>; c@d.tw,,"), (std::vector<std::string>{"a@b.tw", "c@d.tw"}));
}
