// Reads the program's sources for the (table, tag) pairs it opens tables in and opens
// each on freshly built containers: a tag name the table lacks fails here, before a form
// shows its rows in record order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/Record.h"

namespace orlex {
namespace {

namespace fs = std::filesystem;

struct Use {
    std::string table, tag, where;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A literal as the sources write it: "x", QStringLiteral("x") or qs("x").
const std::string kLiteral = R"re((?:QStringLiteral|qs)?\(?\s*"([A-Za-z0-9_]+)"\s*\)?)re";

std::vector<Use> usesIn(const std::string& text, const std::string& where) {
    std::vector<Use> uses;
    auto collect = [&](const std::string& within, const std::regex& pattern) {
        for (std::sregex_iterator it(within.begin(), within.end(), pattern), end; it != end; ++it)
            uses.push_back({(*it)[1].str(), (*it)[2].str(), where});
    };
    // use("t") ... setOrder("g") in one statement, and useInOrder("t", "g")
    collect(text, std::regex(R"re(use\(\s*"([A-Za-z0-9_]+)"[^;]*?setOrder\(\s*"([A-Za-z0-9_]+)")re"));
    collect(text, std::regex(R"re(useInOrder\(\s*"([A-Za-z0-9_]+)"\s*,\s*"([A-Za-z0-9_]+)")re"));
    // pshowselect then pshoworder of the same box
    collect(text, std::regex("pshowselect\\s*=\\s*" + kLiteral + ";[^}]{0,300}?pshoworder\\s*=\\s*" + kLiteral + ";"));
    // the (table, tag) pairs a report window opens its tables in
    static const std::regex body(R"re(::tablesRead\(\) const \{([\s\S]*?)\n\})re");
    for (std::sregex_iterator it(text.begin(), text.end(), body), end; it != end; ++it)
        collect((*it)[1].str(), std::regex("\\{\\s*" + kLiteral + "\\s*,\\s*" + kLiteral + "\\s*\\}"));
    return uses;
}

TEST(TagNamesTest, EveryTableOpensInEveryTagTheCodeNamesForIt) {
    const fs::path root(ORLEX_SOURCE_ROOT);
    std::vector<Use> uses;
    for (const char* top : {"framework", "core", "data", "shell", "reference", "register", "depreciation", "slips",
                            "tracking", "accounting", "reports", "maintenance", "pos"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" || path.string().find("/tests/") != std::string::npos) continue;
            for (Use& use : usesIn(readAll(path), fs::relative(path, root).string())) uses.push_back(std::move(use));
        }
    }
    ASSERT_GT(uses.size(), 50u) << "the patterns no longer find the code's orders";

    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::temp_directory_path() / (std::string("orlex_tags_") + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
    db::DataSession session;
    std::set<std::string> tables;
    for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
        std::string error;
        ASSERT_TRUE(db::buildContainer(folder, def, {}, &error)) << error;
        ASSERT_TRUE(session.attachContainer(folder, def.name).ok());
        for (const db::TableDef& table : def.tables) tables.insert(db::lowerName(table.name));
    }
    std::vector<std::string> unknown;
    const db::Cursor::UnknownTagHandler before = db::Cursor::setUnknownTagHandler(
        [&](const std::string& table, const std::string& tag) { unknown.push_back(table + "." + tag); });
    int opened = 0;
    for (const Use& use : uses) {
        const std::string table = db::lowerName(use.table);
        if (!tables.count(table)) continue;  // a free table, opened from its own file
        db::DbResult r;
        EXPECT_NE(session.useInOrder(table, db::lowerName(use.tag), "t" + std::to_string(opened++), &r), nullptr)
            << use.where << ": " << table << " has no tag " << use.tag;
    }
    db::Cursor::setUnknownTagHandler(before);
    EXPECT_GT(opened, 50);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orlex
