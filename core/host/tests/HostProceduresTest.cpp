// Table code-page conversion in one transaction, the settings check and its message,
// and the messages of the fax steps and host queries.
#include "core/tests/CoreFixture.h"

#include "core/common/TableHelpers.h"
#include "core/host/FaxProcedures.h"
#include "core/host/HostQueries.h"
#include "core/host/SettingsMarkCheck.h"
#include "core/host/TableCodePages.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/host/ScriptedProgramLauncher.h"

namespace orlex::core::testing {
namespace {

using db::FieldDef;
using db::Value;

class TableCodePagesTest : public CoreFixture {
protected:
    TableCodePagesTest() {
        db::setNoWaitForTests(true);
        db::ContainerDef def;
        def.name = "st";
        def.tables.push_back({"PHRASE",
                              {FieldDef::C("phraseno", 20), FieldDef::C("phrasename", 60), FieldDef::M("remark"),
                               FieldDef::N("qty", 8, 2)},
                              {}});
        def.tables.push_back({"PHMST", {FieldDef::C("phmstno", 40)}, {}});
        const std::filesystem::path data = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(data);
        std::string error;
        if (!db::buildContainer(data, def, {}, &error)) ADD_FAILURE() << error;
        if (!session.attachContainer(data, "st")) ADD_FAILURE() << "attach";
        db::Cursor* c = session.use("phrase", "fill");
        for (const auto& [no, name, remark] : {std::tuple{"A1", "電腦設備", "國際標準"}, std::tuple{"A2", "辦公桌", "ABC"}}) {
            c->appendBlank();
            c->replace("phraseno", Value::character(no));
            c->replace("phrasename", Value::character(name));
            c->replace("remark", Value::memo(remark));
            c->replace("qty", Value::numeric(text::Decimal(3)));
        }
        session.close("fill");
        session.use("phmst", "phmst");  // the caller's own work area
    }

    std::vector<std::string> column(const char* field) {
        std::vector<std::string> values;
        db::Cursor* c = session.use("phrase", "check");
        for (c->goTop(); !c->eof(); c->skip()) values.push_back(c->value(field).text());
        session.close("check");
        session.select("phmst");
        return values;
    }

    db::DataSession session;
    TableHelpers tables{state, messages, session};
    TableCodePages codePages{tables, session};
};

TEST_F(TableCodePagesTest, ConvertsEveryTextFieldAndKeepsTheCallersWorkArea) {
    const Outcome converted = codePages.setdb_code(QStringLiteral("phrase"), QStringLiteral("GB"));
    ASSERT_TRUE(converted.ok()) << int(converted.code()) << converted.message().toStdString();
    EXPECT_EQ(column("phrasename"), (std::vector<std::string>{"电脑设备", "办公桌"}));
    EXPECT_EQ(column("remark"), (std::vector<std::string>{"国际标准", "ABC"}));
    EXPECT_EQ(column("phraseno"), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(session.selectedAlias(), "phmst");
    EXPECT_FALSE(session.isOpen("phrase"));

    ASSERT_TRUE(codePages.setdb_code(QStringLiteral("phrase"), QStringLiteral("big")).ok());
    EXPECT_EQ(column("phrasename"), (std::vector<std::string>{"電腦設備", "辦公桌"}));
    for (const char* unchanged : {"gb2", "XYZ"}) {
        ASSERT_TRUE(codePages.setdb_code(QStringLiteral("phrase"), QString::fromLatin1(unchanged)).ok());
        EXPECT_EQ(column("remark"), (std::vector<std::string>{"國際標準", "ABC"})) << unchanged;
    }
}

TEST_F(TableCodePagesTest, FailedWriteLeavesTheWholeTableUnchanged) {
    session.setFaultInjection({2, false});  // the second row write fails
    const Outcome outcome = codePages.setdb_code(QStringLiteral("phrase"), QStringLiteral("GB"));
    session.setFaultInjection({});
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(column("phrasename"), (std::vector<std::string>{"電腦設備", "辦公桌"}));
    EXPECT_EQ(column("remark"), (std::vector<std::string>{"國際標準", "ABC"}));
    EXPECT_FALSE(session.isOpen("phrase"));
}

TEST_F(TableCodePagesTest, TableOpenInTheCallersSessionIsRefused) {
    session.use("phrase", "phrase");
    script.expect(QLatin1Char('W'), QStringLiteral("檔案使用中\\(phrase\\)"), 1);
    EXPECT_EQ(codePages.setdb_code(QStringLiteral("phrase"), QStringLiteral("GB")).code(), Outcome::Code::InUseHere);
    EXPECT_EQ(column("phrasename")[0], "電腦設備");
}

class HostProceduresTest : public CoreFixture {};

TEST_F(HostProceduresTest, SettingsCheckReportsChangesAndShowsThemWhenAsked) {
    state.marks.setString(QString(), QString(500, QLatin1Char('0')));
    state.marks.setString(QStringLiteral("2"), QString(500, QLatin1Char('0')));
    SettingsMarkCheck check(state, messages);
    EXPECT_EQ(check.chksysMark(QStringLiteral("INIT")), QStringLiteral("INIT"));
    EXPECT_EQ(check.chksysMark(QStringLiteral("COMP")), QString());  // mark 107 not "!": nothing shown

    state.marks.setMark(QString(), 107, QStringLiteral("!"));
    state.marks.setMark(QString(), 40, QStringLiteral("1"));
    state.marks.setString(QStringLiteral("2"), state.marks.string(QStringLiteral("2")) + QStringLiteral("ab"));
    const QString expected = QStringLiteral("<參 >  40:0/1, 107:0/!,<參2>原長:500新長:502, 501:^/a, 502:^/b,");
    script.expect(QLatin1Char('S'), QRegularExpression::escape(expected), 1);
    EXPECT_EQ(check.chksysMark(QStringLiteral("COMP")), expected);

    EXPECT_EQ(check.chksysMark(QStringLiteral("INIT")), QStringLiteral("INIT"));
    script.expect(QLatin1Char('S'), QStringLiteral("^參數無異動$"), 1);
    EXPECT_EQ(check.chksysMark(QStringLiteral("COMP")), QStringLiteral("參數無異動"));
    EXPECT_EQ(check.chksysMark(QStringLiteral("other")), QStringLiteral("INIT"));
}

class NoHost final : public host::HostResolver {
public:
    std::optional<host::Ipv4Bytes> resolveIpv4(const std::string& name) const override {
        if (name == "WS01") return host::Ipv4Bytes{192, 168, 1, 7};
        return std::nullopt;
    }
};

TEST_F(HostProceduresTest, FaxAndHostQueriesShowTheirMessages) {
    host::ScriptedProgramLauncher launcher;
    FaxProcedures fax(state, messages, services, launcher);
    fax.MSFaxon();
    EXPECT_EQ(fax.npassokmark(), -1);  // no fax command configured
    script.expect(QLatin1Char('W'), QStringLiteral("^未設定傳真文件檔!$"), 1);
    fax.MSFaxSetdoc();
    EXPECT_EQ(fax.npassokmark(), -2);
    script.expect(QLatin1Char('W'), QStringLiteral("^未設定傳真號碼!$"), 1);
    fax.MSFaxsend(QStringLiteral("Kim"));
    EXPECT_EQ(fax.npassokmark(), -3);
    EXPECT_TRUE(launcher.calls().empty());

    HostQueries queries(state, messages, services);
    EXPECT_EQ(queries.GetHostIP(std::nullopt, NoHost()), QStringLiteral("192.168.1.7"));  // WS01#alice
    script.expect(QLatin1Char('W'), QStringLiteral("^0\\.0\\.0\\.0, host : nowhere 無法解析 IP 位址$"), 1);
    EXPECT_EQ(queries.GetHostIP(QStringLiteral(" nowhere "), NoHost()),
              QStringLiteral("0.0.0.0, host : nowhere 無法解析 IP 位址"));

    queries.errHandler(1234, QStringLiteral("Bad value"), QStringLiteral("x = y"), QStringLiteral("assetform"), 56);
    ASSERT_FALSE(script.statusTexts().isEmpty());
    EXPECT_EQ(script.statusTexts().last().wait, ui::StatusWait::UntilKey);
    EXPECT_EQ(script.statusTexts().last().text,
              QStringLiteral("Error number: 1234\rError message: Bad value\rLine of code with error: x = y\r"
                             "Line number of error: 56\rProgram with error: assetform"));
}

}  // namespace
}  // namespace orlex::core::testing
