/*
 * Ties a free table's life to this object: the constructor notes the selected alias before it
 * creates the table, and the destructor undoes the work.
 */
#include "pos/core/WorkTable.h"

#include <QDir>

#include "core/common/TempFiles.h"
#include "platform/text/TempNameGenerator.h"

namespace orlex::pos {

WorkTable::WorkTable(db::DataSession& session, const PosEnvironment& env, const db::TableDef& def)
    : session_(session), alias_(text::TempNameGenerator::process().next()), selected_(session.selectedAlias()) {
    const QString folder = env.host._xtemppath.isEmpty() ? QDir::tempPath() : env.host.resolvedTempPath();
    file_ = std::filesystem::path(folder.toStdString()) / (alias_ + ".db");
    cursor_ = session_.createFreeTable(file_, def, alias_);
}

WorkTable::~WorkTable() {
    // Closed first, so the session no longer holds the files when they are erased.
    session_.close(alias_);
    core::TempFiles::eraseWorkFiles(QString::fromStdString((file_.parent_path() / alias_).string()));
    if (!selected_.empty()) session_.select(selected_);
}

}  // namespace orlex::pos
