#include "pos/core/WorkTable.h"

#include <QDir>

#include "platform/text/TempNameGenerator.h"

namespace orlex::pos {

WorkTable::WorkTable(db::DataSession& session, const PosEnvironment& env, const db::TableDef& def)
    : session_(session), alias_(text::TempNameGenerator::process().next()), selected_(session.selectedAlias()) {
    const QString folder = env.host._xtemppath.isEmpty() ? QDir::tempPath() : env.host.resolvedTempPath();
    file_ = std::filesystem::path(folder.toStdString()) / (alias_ + ".db");
    cursor_ = session_.createFreeTable(file_, def, alias_);
}

WorkTable::~WorkTable() {
    session_.close(alias_);
    // The data file and whatever lies beside it under its name: lock file, journals.
    const std::string prefix = file_.filename().string();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ignored)) {
        if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), ignored);
    }
    if (!selected_.empty()) session_.select(selected_);
}

}  // namespace orlex::pos
