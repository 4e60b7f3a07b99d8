// The maintenance fixture's working folder and file helpers.
#include "data/reindex/tests/MaintenanceFixture.h"

#include "data/Builders.h"

#include <fstream>
#include <sstream>

namespace orlex::data::testing {

// Prepares the working folder the maintenance tests run in, and reads it back for them. The
// constructor wires the state, messages, clock and progress recorder into one environment;
// buildData and fill then put containers and rows on disk, and engine() hands out an engine over a
// copy of that environment. Tests compare folders through snapshots, whose relative keys let data/
// be matched against its backups. The damage and copy helpers produce failures on demand.
FolderSnapshot snapshot(const std::filesystem::path& folder) {
    FolderSnapshot files;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty snapshot instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".lck") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files[std::filesystem::relative(entry.path(), folder).string()] = content.str();
    }
    return files;
}

namespace {
void overwrite(const std::filesystem::path& file, std::uintmax_t at, std::size_t length) {
    // Opening for both reading and writing keeps the existing content; output mode alone would
    // truncate the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out << std::string(length, '\x5a');
}
}  // namespace

void damageInTheMiddle(const std::filesystem::path& file) {
    constexpr std::uintmax_t kPage = 4096;
    // Integer division lands on a page boundary: 40960 bytes are 10 pages, half is 5, so writing
    // starts at 20480. The file needs at least two pages, or the result is page 0, the header.
    overwrite(file, std::filesystem::file_size(file) / kPage / 2 * kPage, kPage);
}

void damageTheHeader(const std::filesystem::path& file) { overwrite(file, 0, 32); }

DataFolderBackup::CopyFile copyFailingAt(int nth) {
    // The count lives in the closure, so a copy of it goes on counting by itself. With nth 3 the
    // first two calls copy, the third fails and later ones copy again.
    return [copies = 0, nth](const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) mutable {
        if (++copies == nth) {
            *error = "disk full";
            return false;
        }
        return DataFolderBackup::plainCopy()(from, to, error);
    };
}

// A dialog that does not match the script becomes a non-fatal test failure. The fixed clock makes
// the dated backup folder predictable: 20240115_090500.
MaintenanceFixture::MaintenanceFixture()
    : script([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); }),
      clock(QDateTime(QDate(2024, 1, 15), QTime(9, 5, 0))) {
    state.workdir = dir_.path();
    state.marks.setString(QStringLiteral("2"), QString(500, QLatin1Char('0')));
    environment.workdir = workdir();
    environment.seedFolder = kDist / "seed";
    // The environment keeps pointers to members of the fixture, so an engine must not outlive it.
    environment.state = &state;
    environment.messages = &messages;
    environment.clock = &clock;
    environment.progress = [this](const MaintenanceProgress& step) { progress.push_back(step); };
}

void MaintenanceFixture::buildData() {
    std::filesystem::create_directories(dataFolder());
    for (auto* build : {&indexAs, &indexSt, &indexGa, &indexSg}) {
        const auto built = (*build)(dataFolder(), {});
        // A fatal assertion returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(built) << built.message;
    }
}

void MaintenanceFixture::fill(const std::string& table, const std::vector<std::map<std::string, std::string>>& values) {
    db::DataSession session;
    // Attaches just the containers that exist, so a table can be found without the caller naming
    // its container.
    for (const char* name : {"as", "st", "ga", "sg"})
        if (std::filesystem::exists(dataFolder() / (std::string(name) + ".db"))) {
            ASSERT_TRUE(session.attachContainer(dataFolder(), name));
        }
    db::DbResult opened;
    db::Cursor* cursor = session.use(table, {}, &opened);
    ASSERT_NE(cursor, nullptr) << opened.message;
    for (const auto& row : values) {
        ASSERT_TRUE(cursor->appendBlank());
        for (const auto& [field, text] : row) {
            const db::FieldDef* def = cursor->field(field);
            ASSERT_NE(def, nullptr) << field;
            // Text is the default, replaced below when the field has another type. The parsers'
            // results are used unchecked, so numbers must parse and dates must be eight digits
            // such as 20190301.
            db::Value value = db::Value::character(text);
            if (def->type == db::FieldType::Numeric) value = db::Value::numeric(*text::Decimal::parse(text));
            if (def->type == db::FieldType::Integer) value = db::Value::integer(std::stoi(text));
            if (def->type == db::FieldType::Date) value = db::Value::date(*text::Date::fromDtos(text));
            const auto replaced = cursor->replace(field, value);
            ASSERT_TRUE(replaced) << replaced.message;
        }
    }
}

std::vector<std::map<std::string, std::string>> MaintenanceFixture::rows(const std::string& table, std::filesystem::path folder) {
    if (folder.empty()) folder = dataFolder();
    db::DataSession session;
    for (const char* name : {"as", "st", "ga", "sg"})
        if (std::filesystem::exists(folder / (std::string(name) + ".db"))) session.attachContainer(folder, name);
    std::vector<std::map<std::string, std::string>> out;
    db::Cursor* cursor = session.use(table);
    // An unknown table gives no rows, so rowCount returns 0 for a missing table as well as for an
    // empty one.
    if (!cursor) return out;
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        std::map<std::string, std::string> row;
        for (const db::FieldDef& f : cursor->fields()) row[f.name] = cursor->value(f.name).display();
        out.push_back(row);
    }
    return out;
}

long MaintenanceFixture::rowCount(const std::string& table, std::filesystem::path folder) {
    return static_cast<long>(rows(table, std::move(folder)).size());
}

void MaintenanceFixture::setLinks(bool ledger, bool stock) {
    // Both marks are written each time, so a call with false undoes an earlier link.
    state.marks.setMark(QStringLiteral("2"), 1, ledger ? QStringLiteral("1") : QStringLiteral("0"));
    state.marks.setMark(QStringLiteral("2"), 27, stock ? QStringLiteral("1") : QStringLiteral("0"));
}

StructureMaintenance MaintenanceFixture::engine(ContainerDefinitions definitions) {
    // Changes to environment count from the next call of engine(), while changes to state reach
    // existing engines through the pointer. The definitions argument replaces the environment's
    // even when it is empty.
    MaintenanceEnvironment env = environment;
    env.definitions = std::move(definitions);
    return StructureMaintenance(std::move(env));
}

}  // namespace orlex::data::testing
