// The only file access of scripts (`files`): text files written into the temporary
// folder, by a plain file name. Paths, "..", and links are refused, so a script
// cannot write anywhere else.
#pragma once

#include <QJSEngine>
#include <QObject>
#include <QString>

namespace orlex::script {

class ScriptTempFiles : public QObject {
    Q_OBJECT
public:
    ScriptTempFiles(QJSEngine& engine, QString tempFolder);
    void setTempFolder(QString folder) { tempFolder_ = std::move(folder); }

    // The file's full path, lower-case name, UTF-8 text; throws when refused or when
    // the write fails.
    Q_INVOKABLE QString writeText(const QString& name, const QString& text);
    Q_INVOKABLE QString appendText(const QString& name, const QString& text);
    Q_INVOKABLE QString tempFolder() const { return tempFolder_; }

private:
    QString write(const QString& name, const QString& text, bool append);
    QJSEngine& engine_;
    QString tempFolder_;
};

}  // namespace orlex::script
