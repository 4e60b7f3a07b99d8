// Driver and data-source lists over the SQLite ODBC driver, configured through
// ini files the test writes (the driver manager reads ODBCSYSINI and ODBCINI).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>

#include "platform/host/OdbcCatalog.h"

using namespace orlex::host;

namespace {

const char* const kDriverLibrary = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

bool writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

class OdbcCatalogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        const QString dir = folder->path();
        writeFile(dir + QStringLiteral("/odbcinst.ini"),
                  QByteArray("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=") + kDriverLibrary +
                      // kept loaded, so that a leak check can still name the driver at exit
                      "\nDontDLClose=1\n");
        database = dir + QStringLiteral("/assets.db");
        writeFile(dir + QStringLiteral("/odbc.ini"),
                  "[AssetData]\nDriver=SQLite3\nDatabase=" + database.toUtf8() + "\n");
        setenv("ODBCSYSINI", dir.toUtf8().constData(), 1);
        setenv("ODBCINI", (dir + QStringLiteral("/odbc.ini")).toUtf8().constData(), 1);
        // The driver opens the installer library for its ini look-ups and closes it again;
        // the library's profile cache then outlives its code, and a leak check can no longer
        // tell whose it is. Pinned here, the report names the library and its suppression holds.
        dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        if (!QFile::exists(QString::fromUtf8(kDriverLibrary))) GTEST_SKIP() << "SQLite ODBC driver not installed";
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline QString database;
};

}  // namespace

TEST_F(OdbcCatalogTest, ListsTheDriverAndTheDataSource) {
    const auto drivers = OdbcCatalog::drivers();
    const auto driver = std::find_if(drivers.begin(), drivers.end(), [](const OdbcDriver& d) { return d.name == "SQLite3"; });
    ASSERT_NE(driver, drivers.end());
    EXPECT_NE(std::find(driver->attributes.begin(), driver->attributes.end(), "Description=SQLite3 ODBC Driver"),
              driver->attributes.end());

    const auto sources = OdbcCatalog::dataSources();
    const auto source = std::find_if(sources.begin(), sources.end(), [](const OdbcDataSource& s) { return s.name == "AssetData"; });
    ASSERT_NE(source, sources.end());
    EXPECT_EQ(source->driver, "SQLite3");
}

TEST_F(OdbcCatalogTest, ConnectionTestSucceedsAndFailsPlainly) {
    EXPECT_TRUE(OdbcCatalog::testConnection("DSN=AssetData;").ok());
    const HostResult missing = OdbcCatalog::testConnection("DRIVER={No Such Driver};UID=sa;PWD=topsecret;");
    EXPECT_EQ(missing.code, HostCode::Failed);
    EXPECT_EQ(missing.message.find("topsecret"), std::string::npos);
}

TEST_F(OdbcCatalogTest, NoBrowsingDriverGivesOneEmptyElement) {
    EXPECT_EQ(OdbcCatalog::GetSQLServersList("WS01"), std::vector<std::string>{""});
    EXPECT_EQ(OdbcCatalog::GetSQLServersList("WS01", {"DRIVER={SQLite3};"}), std::vector<std::string>{""});
}

TEST(OdbcBrowseAnswer, MergesServersOfBothAnswers) {
    std::vector<std::string> servers{""};
    OdbcCatalog::addBrowsedServers("SERVER:Server={b-server,(LOCAL), A-server ,,};UID:Login ID=?;", "WS01", servers);
    OdbcCatalog::addBrowsedServers("SERVER:Server={ws01,B-SERVER,c-server};", "WS01", servers);
    OdbcCatalog::sortServers(servers);
    EXPECT_EQ(servers, (std::vector<std::string>{"A-server", "WS01", "b-server", "c-server"}));

    std::vector<std::string> none{""};
    OdbcCatalog::addBrowsedServers("UID:Login ID=?;", "WS01", none);
    EXPECT_EQ(none, std::vector<std::string>{""});
}
