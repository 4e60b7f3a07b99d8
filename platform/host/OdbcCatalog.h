// The ODBC drivers and data sources the driver manager knows, the database servers
// that browsing finds, and a connection test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostResult.h"

namespace orlex::host {

struct OdbcDriver {
    std::string name;
    std::vector<std::string> attributes;  // "key=value" as the driver manager lists them
};

struct OdbcDataSource {
    std::string name;
    std::string driver;  // the driver's description
};

class OdbcCatalog {
public:
    // The browse strings asked in turn for database servers.
    static std::vector<std::string> defaultBrowseStrings();

    // Installed drivers; empty when there is no driver manager or no driver.
    static std::vector<OdbcDriver> drivers();
    // User and system data sources.
    static std::vector<OdbcDataSource> dataSources();

    // Server names offered by the browse answers (SQLBrowseConnect answering "more
    // data needed"), unique without regard to case, "(local)" read as `computerName`,
    // sorted ascending. Always at least one element: one empty element means none.
    static std::vector<std::string> GetSQLServersList(
        std::string_view computerName, const std::vector<std::string>& browseStrings = defaultBrowseStrings());

    // Adds the names between the first "{" and the next "}" of one browse answer.
    static void addBrowsedServers(std::string_view answer, std::string_view computerName,
                                  std::vector<std::string>& servers);
    // Sorts the list as GetSQLServersList returns it.
    static void sortServers(std::vector<std::string>& servers);

    // Connects with `connectionString` and disconnects; the failure names the
    // driver manager's diagnostic with any password hidden.
    static HostResult testConnection(std::string_view connectionString);
};

}  // namespace orlex::host
