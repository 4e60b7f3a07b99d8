// Finds site scripts by name along the search path: "scr_dept", "prg\Scr_Dept" or
// "ex_passet.js" all name prg/scr_dept.js or prg/ex_passet.js wherever the search path
// holds them, without regard to case.
#pragma once

#include <QString>
#include <QStringList>

namespace orlex::script {

class ScriptLocator {
public:
    static inline const QString kExtension = QStringLiteral(".js");

    // Folders searched in order; relative ones are taken under `workFolder`.
    ScriptLocator(QString workFolder = {}, QStringList searchPath = {});

    // The script file's absolute path, empty when none exists. A name without an
    // extension gets ".js". A name with a folder is tried under the working folder
    // first, then its file part along the search path.
    QString find(const QString& name) const;
    // Where a script of that name would be created: the existing file, else
    // <work>/prg/<name in lower case>.js.
    QString pathFor(const QString& name) const;

    const QString& workFolder() const { return workFolder_; }
    const QStringList& searchPath() const { return searchPath_; }

private:
    static QString withExtension(const QString& name);
    QString workFolder_;
    QStringList searchPath_;
};

}  // namespace orlex::script
