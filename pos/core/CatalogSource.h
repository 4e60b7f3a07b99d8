// Reads of the host's catalogue tables in the host's mode: locally through the engine
// on the tables the host has open, or on the server under the server names (the prefix
// "ts_"; goods and customers "st_", holidays "sa_holitem"). Text keys are padded or cut to their widths in
// Big5 bytes, serials compared as numbers; a failed read gives nullopt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/DataSession.h"
#include "platform/db/Record.h"
#include "pos/core/ServerLink.h"

namespace orlex::pos {

struct CatalogKey {
    std::string field;
    db::Value value;
    int width = 0;  // > 0: a text key padded or cut to this many Big5 bytes
};

struct CatalogQuery {
    std::string table;              // local name: "tsmmg"
    std::vector<CatalogKey> keys;   // field = value, all of them
    std::string notNull;            // a field that must not be null; empty: none
    std::string order;              // "line_no, pkno"; empty: as stored
};

// Key helpers with the widths of the catalogue.
CatalogKey menuKey(const std::string& field, const QString& tsmno);      // 10
CatalogKey groupKey(const std::string& field, const QString& gtstno);    // 20
CatalogKey goodsKey(const std::string& field, const QString& goodno);    // 20
CatalogKey serialKey(const std::string& field, long pkno);

// The server name of a host table.
std::string serverTableName(const std::string& localName);

class CatalogSource {
public:
    virtual ~CatalogSource() = default;
    virtual std::optional<long> count(const CatalogQuery& query) = 0;
    // The first `limit` rows in the query's order.
    virtual std::optional<std::vector<db::Record>> rows(const CatalogQuery& query, long limit) = 0;
    // The first row, an empty record when there is none.
    std::optional<db::Record> row(const CatalogQuery& query);
};

class LocalCatalogSource final : public CatalogSource {
public:
    explicit LocalCatalogSource(db::DataSession& session) : session_(session) {}
    std::optional<long> count(const CatalogQuery& query) override;
    std::optional<std::vector<db::Record>> rows(const CatalogQuery& query, long limit) override;

private:
    db::DataSession& session_;
};

class ServerCatalogSource final : public CatalogSource {
public:
    explicit ServerCatalogSource(ServerLink*& link) : link_(link) {}
    std::optional<long> count(const CatalogQuery& query) override;
    std::optional<std::vector<db::Record>> rows(const CatalogQuery& query, long limit) override;

private:
    ServerLink*& link_;  // the host's connection, which it may replace
};

}  // namespace orlex::pos
