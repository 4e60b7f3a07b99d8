/*
 * Lists the target's names once in lower case, then copies each source file whose lower-case name
 * is not among them.
 */
#include "shell/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace orlex::shell {

int installMissingFiles(const QString& sourceFolder, const QString& targetFolder) {
    const QDir source(sourceFolder);
    if (!source.exists() || !QDir().mkpath(targetFolder)) return 0;
    const QDir target(targetFolder);
    QSet<QString> present;
    for (const QString& name : target.entryList(QDir::Files)) present.insert(name.toLower());
    int copied = 0;
    for (const QString& name : source.entryList(QDir::Files)) {
        if (present.contains(name.toLower())) continue;
        // A failed copy is only left out of the count; the loop goes on with the next file.
        if (QFile::copy(source.filePath(name), target.filePath(name.toLower()))) ++copied;
    }
    return copied;
}

}  // namespace orlex::shell
