// The mail client call with its restore and failure message, and the direct sender's
// settings, outcome messages and the password kept out of them.
#include "core/tests/CoreFixture.h"

#include <QDir>

#include "core/host/MailProcedures.h"
#include "platform/db/Cursor.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/office/MailClient.h"

namespace orlex::core::testing {
namespace {

// A mail client that wanders off to another folder and work area, then gives up.
class WanderingLauncher final : public host::ProgramLauncher {
public:
    WanderingLauncher(QString elsewhere, db::DataSession& session) : elsewhere_(std::move(elsewhere)), session_(session) {}
    QString findProgram(const QString& name) const override { return QStringLiteral("/usr/bin/") + name; }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started << program + u' ' + arguments.join(u' ');
        QDir::setCurrent(elsewhere_);
        session_.select("other");
        return false;
    }
    host::ProgramRun run(const QString&, const QStringList&, int) override { return {}; }
    QStringList started;

private:
    QString elsewhere_;
    db::DataSession& session_;
};

class MailProceduresTest : public CoreFixture {
protected:
    void setText(const char* name, const QString& value) {
        state.otherVariables.insert(QString::fromLatin1(name), SettingValue::text(value));
    }
    db::DataSession session;
};

TEST_F(MailProceduresTest, FailedMailClientReachesTheCallerWithFolderAndAliasRestored) {
    const db::TableDef def{"NOTE", {db::FieldDef::C("noteno", 10)}, {}};
    const std::filesystem::path base = dir.path().toStdString();
    ASSERT_NE(session.createFreeTable(base / "other", def, "other"), nullptr);
    ASSERT_NE(session.createFreeTable(base / "mine", def, "mine"), nullptr);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    const QString before = QDir::currentPath();
    WanderingLauncher launcher(dir.filePath(QStringLiteral("elsewhere")), session);
    MailProcedures mail(state, messages, services, launcher, &session);

    const Outcome outcome = mail.kvmail(QStringLiteral("kim@example.com"), {}, {}, {});
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.message(), QString::fromUtf8(office::kMailClientIncomplete));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(session.selectedAlias(), "mine");
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_TRUE(launcher.started[0].endsWith(QStringLiteral("mailto:kim@example.com")));  // recipient only

    script.expect(QLatin1Char('W'), QStringLiteral("^電子郵件服務程式未安裝完整,請洽硬體資訊人員$"), 1);
    mail.openMailWindow({});
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(MailProceduresTest, NoMailClientAtAllIsReportedTheSameWay) {
    host::ScriptedProgramLauncher none;
    MailProcedures mail(state, messages, services, none, nullptr);
    script.expect(QLatin1Char('W'), QStringLiteral("電子郵件服務程式未安裝完整"), 1);
    mail.openMailWindow(QStringLiteral("kim@example.com"), QStringLiteral("subject"));
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(MailProceduresTest, DirectSenderSignsInWithTheStoredAccount) {
    setText(MailProcedures::kSmtpServer, QStringLiteral(" smtp.example.com "));
    state.otherVariables.insert(QStringLiteral("_xsmtpport"), SettingValue::number(587));
    setText(MailProcedures::kSmtpSecurity, QStringLiteral("starttls"));
    setText(MailProcedures::kSmtpAccount, QStringLiteral("office@example.com"));
    setText(MailProcedures::kSmtpPassword, QStringLiteral("s3cret-Pw"));
    office::SmtpSettings seen;
    std::optional<std::string> seenAccount = std::string("unset");
    host::ScriptedProgramLauncher launcher;
    MailProcedures mail(state, messages, services, launcher, nullptr,
                        [&](const office::SmtpSettings& s, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::optional<std::string>& account,
                            const std::optional<std::string>&) {
                            seen = s;
                            seenAccount = account;
                            office::SmtpOutcome ok;
                            ok.sent = true;
                            return ok;
                        });
    script.expect(QLatin1Char('S'), QStringLiteral("^郵件已傳送成功至\\rkim@example.com$"), 1);
    EXPECT_TRUE(mail.SendMailByGmail(QStringLiteral("office@example.com"), QStringLiteral("kim@example.com"),
                                     QStringLiteral("s"), QStringLiteral("b"), {}));
    EXPECT_EQ(seen.server, "smtp.example.com");
    EXPECT_EQ(seen.port, 587);
    EXPECT_EQ(seen.security, office::SmtpSecurity::StartTls);
    EXPECT_EQ(seen.defaultAccount, "office@example.com");
    EXPECT_EQ(seen.defaultPassword, "s3cret-Pw");
    EXPECT_FALSE(seenAccount.has_value());  // five arguments: the stored account signs in
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].request.title, QStringLiteral("傳送成功"));
    EXPECT_EQ(script.messages()[0].request.icon, ui::MessageIcon::Information);
}

TEST_F(MailProceduresTest, RefusedSendShowsFailureWithoutThePassword) {
    // Nothing listens on port 1 of this workstation: the connection is refused at once.
    setText(MailProcedures::kSmtpServer, QStringLiteral("127.0.0.1"));
    setText(MailProcedures::kSmtpPort, QStringLiteral("1"));
    setText(MailProcedures::kSmtpSecurity, QStringLiteral("NONE"));
    setText(MailProcedures::kSmtpAccount, QStringLiteral("office@example.com"));
    setText(MailProcedures::kSmtpPassword, QStringLiteral("s3cret-Pw"));
    host::ScriptedProgramLauncher launcher;
    MailProcedures mail(state, messages, services, launcher, nullptr);
    script.expect(QLatin1Char('W'), QStringLiteral("錯誤代號: .*\\r錯誤行號: .*\\r錯誤訊息: "), 1);
    EXPECT_TRUE(mail.SendMailByGmail(QStringLiteral("office@example.com"), QStringLiteral("kim@example.com"),
                                     QStringLiteral("s"), QStringLiteral("b"), {}));
    ASSERT_EQ(script.messages().size(), 1);
    const ui::MessageRequest& shown = script.messages()[0].request;
    EXPECT_EQ(shown.title, QStringLiteral("傳送失敗"));
    EXPECT_EQ(shown.icon, ui::MessageIcon::Stop);
    EXPECT_FALSE(shown.text.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(shown.title.contains(QStringLiteral("s3cret")));
    for (const auto& status : script.statusTexts()) EXPECT_FALSE(status.text.contains(QStringLiteral("s3cret")));
}

}  // namespace
}  // namespace orlex::core::testing
