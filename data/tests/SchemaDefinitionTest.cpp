// Checks the container definitions against field, tag and view lists transcribed by hand
// into golden files, and against the builder orders.
#include "data/Containers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace orlex;

namespace {

// The order matters: the count test pairs these by index with its own table, and tags.txt and
// views.txt list their rows in this same container order.
std::vector<db::ContainerDef> allContainers() {
    return {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()};
}

// Strips blanks only, so a tab stays part of the cell. A cell of nothing but blanks becomes empty,
// which is how an unset setting reads in a golden file.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Lines of a golden file split at '|', comments skipped.
std::vector<std::vector<std::string>> goldenRows(const std::string& file) {
    // A non-fatal check, because gtest's fatal ASSERT macros need a function returning void. A
    // missing file therefore gives one failure here and an empty list, and the caller's size check
    // fails next.
    std::ifstream in(std::string(ORLEX_TEST_DATA_DIR) + "/tests/golden/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '|');) cells.push_back(trim(cell));
        // getline yields no cell after a final '|', so "a|b|" would come out as two cells. The
        // empty third one is added here to keep the column count right.
        if (line.back() == '|') cells.push_back({});
        rows.push_back(cells);
    }
    return rows;
}

// "C(10)", "N(14,4)", "N(2,0)", "N(5)", "D" ... as the engine's field definition.
db::FieldDef parseType(const std::string& name, const std::string& notation) {
    // For "N(14,4)" the groups are N, 14 and 4. For "D" the two number groups stay unmatched and
    // count as 0. The pattern is static so that it is compiled once, not for every field of the
    // list.
    static const std::regex pattern(R"(([CNDMLI])(?:\((\d+)(?:,(\d+))?\))?)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(notation, m, pattern)) << notation;
    const int width = m[2].matched ? std::stoi(m[2]) : 0;
    const int decimals = m[3].matched ? std::stoi(m[3]) : 0;
    switch (m[1].str()[0]) {
    case 'C': return db::FieldDef::C(name, width);
    case 'N': return db::FieldDef::N(name, width, decimals);
    case 'D': return db::FieldDef::D(name);
    case 'M': return db::FieldDef::M(name);
    case 'L': return db::FieldDef::L(name);
    default: return db::FieldDef::I(name);
    }
}

// Names are left out on purpose: callers compare them separately, or compare a view column whose
// name differs from that of its table field.
bool sameType(const db::FieldDef& a, const db::FieldDef& b) {
    return a.type == b.type && a.width == b.width && a.decimals == b.decimals;
}

// The separator is written only once there is text before it: {"a", "", "b"} with "," gives
// "a,,b", so an empty cell in the middle keeps its place, while an empty first part leaves no
// mark. Defined and golden rows both go through here, so they are formed alike.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

}  // namespace

// Guards the totals, so that a table, tag or view added or dropped by accident shows up even
// before the detailed lists are compared. A deliberate change of the schema has to change these
// numbers too.
TEST(ContainerDefinitions, CountsOfTablesTagsKeysAndViews) {
    struct Expected { const char* name; size_t tables, tags, primaryKeys, views; };
    const Expected expected[] = {{"as", 36, 43, 5, 51}, {"st", 4, 2, 0, 5}, {"ga", 9, 13, 1, 10}, {"sg", 4, 2, 0, 3}};
    const auto containers = allContainers();
    for (size_t i = 0; i < containers.size(); ++i) {
        const auto& c = containers[i];
        size_t tags = 0, keys = 0;
        for (const auto& t : c.tables)
            for (const auto& tag : t.tags) {
                ++tags;
                // The flag adds 1 for a primary tag and 0 otherwise, so keys is the part of tags
                // that are primary.
                keys += tag.primary;
            }
        // Also proves that index i pairs the container with its own row of expected counts.
        EXPECT_EQ(c.name, expected[i].name);
        EXPECT_EQ(c.schemaVersion, data::kSchemaVersion);
        EXPECT_EQ(c.tables.size(), expected[i].tables) << c.name;
        EXPECT_EQ(tags, expected[i].tags) << c.name;
        EXPECT_EQ(keys, expected[i].primaryKeys) << c.name;
        EXPECT_EQ(c.views.size(), expected[i].views) << c.name;
    }
}

// Compares whole name lists as one string, so a swapped pair fails just as a missing name does.
// The names are spelled exactly as defined, including DETP_SV.
TEST(ContainerDefinitions, TablesAndViewsComeInBuilderOrder) {
    const std::map<std::string, std::pair<std::string, std::string>> order = {
        {"as",
         {"ASTKIND KEEPER USECOND REASON ASSET DESSET ASIDPRI ASMOVE ASMITEM ASTRAN ASTITEM ASDEP ASPITEM ASSEQNO "
          "ASPRICE ASDPITEM USERMARK USERITEM ASNO ASFSEQNO2 ASFSEQNO1 AS_BROUT AS_BROITEM AS_BKIN AS_BKIITEM "
          "AS_RISK AS_ASFIX CHKAS CHKAITEM DEPTDRATE DPDITEM ASTAITEM ASTACC ACCITEM SEQNOASC CR_PUBMSG",
          "ASTKIND_V ASTKIND_SV KEEPER_V KEEPER_SV USECOND_V REASON_V ASSET_V ASSET_SV REASON_SV USECOND_SV ASDEP_V "
          "ASDPITEM_V ASTRAN_V ASTITEM_V ASMOVE_V ASMITEM_V ASPRICE_V ASPITEM_V ASPIAST_V ASDEP_SV ASIDPRI_SV "
          "ASTRAN_SV ASMOVE_SV DESSET_SV ASPRICE_SV USERMARK_V USERITEM_V USERMARK_SV ASNO_V ASNO_SV ASPRICE_LV "
          "ASPITEM_LV BROUT_V BROITEM_V BKIN_V BKIITEM_V CHKAS_V CHKAITEM_V CHKAS_SV RISK_SV BROUT_SV BKIN_SV "
          "ASFIX_SV DEPTDRATE_V DPDITEM_V DEPTDRATE_SV ASTACC_SV ASTACC_V ASTAITEM_V ACCITEM_V PUBMSG_V"}},
        {"st", {"SUP ADDR PHMST PHRASE", "ADDR_SV SUP_SV PHMST_V PHRASE_V PHRASE_SV"}},
        {"ga",
         {"DEPT COMPANY ITEMS KIND ACITEM ACC WACITEM ACCWAIT SEQNO",
          "COMPANY_V COMPANY_SV DEPT_V DETP_SV KIND_V KIND_SV ITEMS_V ITEMS_SV ITEMS1_SV ITEMP_SV"}},
        {"sg", {"TSEQNO MODELI MODEL DBSOURCE", "MODEL_SV MODEL_V MODELI_V"}},
    };
    // A container whose name is not in the map makes at() throw, which gtest reports as a failure
    // of this test.
    for (const auto& c : allContainers()) {
        std::vector<std::string> tables, views;
        for (const auto& t : c.tables) tables.push_back(t.name);
        for (const auto& v : c.views) views.push_back(v.name);
        EXPECT_EQ(joined(tables, " "), order.at(c.name).first);
        EXPECT_EQ(joined(views, " "), order.at(c.name).second);
    }
}

// Works in both directions: each defined table must be in the golden list with the same fields in
// the same order, and the final count shows that no golden table is left without a definition.
TEST(ContainerDefinitions, EveryFieldMatchesTheTranscribedList) {
    // golden/tables.txt: "TABLE #n name TYPE"
    std::ifstream in(std::string(ORLEX_TEST_DATA_DIR) + "/tests/golden/tables.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::vector<db::FieldDef>> golden;
    // Records are read as four words separated by white space, so a type must be written without
    // blanks, as in "N(14,4)".
    for (std::string table, number, name, type; in >> table >> number >> name >> type;) {
        // The number must be one more than the fields already held for the table: after two fields
        // the next must be "#3". A line lost or repeated in the transcription stops the test here
        // instead of shifting all later comparisons.
        ASSERT_EQ(number, "#" + std::to_string(golden[table].size() + 1)) << table << " " << name;
        golden[table].push_back(parseType(name, type));
    }
    size_t tablesSeen = 0;
    for (const auto& c : allContainers())
        for (const auto& t : c.tables) {
            ++tablesSeen;
            ASSERT_TRUE(golden.count(t.name)) << t.name;
            const auto& want = golden.at(t.name);
            // Fatal, since the loop below indexes both lists by the same i.
            ASSERT_EQ(t.fields.size(), want.size()) << t.name;
            for (size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(t.fields[i].name, want[i].name) << t.name << " #" << i + 1;
                EXPECT_TRUE(sameType(t.fields[i], want[i]))
                    << t.name << "." << want[i].name << " is " << db::typeNotation(t.fields[i]) << ", wanted "
                    << db::typeNotation(want[i]);
            }
        }
    // Golden tables are keyed by name alone, so this equality also needs table names to be
    // distinct across the four containers.
    EXPECT_EQ(tablesSeen, golden.size());
}

// Each tag becomes one line of table, tag name, expression, "live" or "all" rows, and "yes" or
// "no" for primary. Lines are compared by position, so the order of tables and of tags within a
// table is checked as well.
TEST(ContainerDefinitions, EveryTagMatchesTheTranscribedList) {
    std::vector<std::string> defined;
    for (const auto& c : allContainers())
        for (const auto& t : c.tables)
            for (const auto& tag : t.tags)
                defined.push_back(joined({t.name, tag.name, db::tagExpression(tag), tag.liveRowsOnly ? "live" : "all",
                                          tag.primary ? "yes" : "no"},
                                         " | "));
    std::vector<std::string> golden;
    // Splitting and joining again evens out the blanks around '|', so the golden file may align
    // its columns freely.
    for (const auto& row : goldenRows("tags.txt")) golden.push_back(joined(row, " | "));
    ASSERT_EQ(defined.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(defined[i], golden[i]);
}

TEST(ContainerDefinitions, EveryViewMatchesTheTranscribedSettings) {
    std::vector<std::string> defined;
    for (const auto& c : allContainers())
        for (const auto& v : c.views) {
            // Stays empty for a view whose parameter has neither of the two sources below; the
            // golden row then has an empty cell in that place.
            std::string parameter;
            if (v.param.source == db::ViewParamDef::Source::FormProperty) parameter = "form";
            if (v.param.source == db::ViewParamDef::Source::CursorField) parameter = v.param.alias + "." + v.param.field;
            std::vector<std::string> keys;
            size_t updatable = 0;
            for (const auto& f : v.fields) {
                if (f.key) keys.push_back(f.name);
                // Counts the updatable columns. The golden row has only the words "all" and
                // "none", so a view with some columns updatable could not be told from one with
                // all; the check after the loop rules that mixture out.
                updatable += f.updatable;
            }
            EXPECT_TRUE(updatable == 0 || updatable == v.fields.size()) << v.name;
            // The order of these nine cells is the column order of views.txt, and the two must
            // change together.
            defined.push_back(joined({v.name, v.from, v.where, parameter, v.orderBy, v.sendUpdates ? "yes" : "no",
                                      v.updateTable, joined(keys, ","), updatable ? "all" : "none"},
                                     " | "));
        }
    std::vector<std::string> golden;
    for (const auto& row : goldenRows("views.txt")) golden.push_back(joined(row, " | "));
    ASSERT_EQ(defined.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(defined[i], golden[i]);
}

// Derives the columns a view should have from its source tables, then checks expression, update
// name, type and nullability of each. A field added to a table must therefore also appear in the
// views over it, at the same position.
TEST(ContainerDefinitions, ViewColumnsCarryTheirTablesFieldsAndUpdateNames) {
    // Declared types differ from the table only for the five-byte custodian code.
    const std::map<std::string, db::FieldDef> narrowed = {{"KEEPER_V.keeperno", db::FieldDef::C("keeperno", 5)},
                                                          {"KEEPER_SV.keeperno", db::FieldDef::C("keeperno", 5)}};
    // These views show just the named fields; any view not listed must carry every field of its
    // sources.
    const std::map<std::string, std::vector<std::string>> subsets = {{"REASON_SV", {"reasno", "reasname"}},
                                                                     {"SUP_SV", {"supno", "supname"}}};
    for (const auto& c : allContainers()) {
        std::map<std::string, const db::TableDef*> tables;
        for (const auto& t : c.tables) {
            // Views name their sources in lower case while the table definitions use upper case.
            // The cast keeps tolower from getting a negative value, which would be undefined.
            std::string lower;
            for (char ch : t.name) lower += char(std::tolower(static_cast<unsigned char>(ch)));
            // The pointers lead into c.tables, so the map is built anew for each container and
            // must not outlive it.
            tables[lower] = &t;
        }
        for (const auto& v : c.views) {
            std::vector<std::string> expectedColumns;
            // The main table comes first and the joined one second, which fixes the expected
            // column order. Without a join the second source is empty and is skipped.
            for (const auto& source : {v.from, v.leftJoin ? v.leftJoin->table : std::string()}) {
                if (source.empty()) continue;
                ASSERT_TRUE(tables.count(source)) << v.name;
                for (const auto& f : tables.at(source)->fields) expectedColumns.push_back(source + "." + f.name);
            }
            if (subsets.count(v.name)) {
                expectedColumns.clear();
                for (const auto& f : subsets.at(v.name)) expectedColumns.push_back(v.from + "." + f);
            }
            ASSERT_EQ(v.fields.size(), expectedColumns.size()) << v.name;
            for (size_t i = 0; i < v.fields.size(); ++i) {
                const auto& column = v.fields[i];
                EXPECT_EQ(column.expression, expectedColumns[i]) << v.name;
                // The update name is the expression with the container in front, such as
                // "as.aspitem.astno", and it keeps the table's field name even where the view
                // renames the column.
                EXPECT_EQ(column.updateName, c.name + "." + expectedColumns[i]) << v.name;
                const auto dot = column.expression.find('.');
                const auto* table = tables.at(column.expression.substr(0, dot));
                const auto fieldName = column.expression.substr(dot + 1);
                const auto base = std::find_if(table->fields.begin(), table->fields.end(),
                                               [&](const db::FieldDef& f) { return f.name == fieldName; });
                // Exceptions are looked up by the view's column name, whereas the base field is
                // found by the name in the expression; the two differ for renamed columns.
                const auto special = narrowed.find(v.name + "." + column.name);
                EXPECT_TRUE(sameType(column.declared, special != narrowed.end() ? special->second : *base))
                    << v.name << "." << column.name;
                // In a left join a row without a partner has nulls on the joined side, so just the
                // columns from ASSET are nullable, and only in a view that has a join.
                EXPECT_EQ(column.nullable, v.leftJoin && table->name == "ASSET") << v.name << "." << column.name;
            }
        }
    }
}

// Both joined tables have a field astno, so the view needs two distinct column names, while the
// update names still lead back to the original field.
TEST(ContainerDefinitions, JoinedScheduleViewRenamesBothAssetNumbers) {
    const auto as = data::asContainer();
    const auto view = std::find_if(as.views.begin(), as.views.end(), [](auto& v) { return v.name == "ASPIAST_V"; });
    ASSERT_NE(view, as.views.end());
    ASSERT_TRUE(view->leftJoin);
    EXPECT_EQ(view->leftJoin->table, "asset");
    // 13 columns come from aspitem and 70 from asset, so index 13 is the first column of the
    // joined table.
    ASSERT_EQ(view->fields.size(), 13u + 70u);
    EXPECT_EQ(view->fields[0].name, "astno_a");
    EXPECT_EQ(view->fields[0].updateName, "as.aspitem.astno");
    EXPECT_EQ(view->fields[13].name, "astno_b");
    EXPECT_EQ(view->fields[13].updateName, "as.asset.astno");
}

TEST(ContainerDefinitions, DepartmentPickViewOpensUnderItsAlias) {
    const auto ga = data::gaContainer();
    // The other views of this container must leave the alias empty, so both the one exception and
    // the absence of further ones are checked.
    for (const auto& v : ga.views) EXPECT_EQ(v.openAlias, v.name == "DETP_SV" ? "dept_sv" : "") << v.name;
}
