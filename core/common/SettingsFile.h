// The settings file: a store of named, typed program variables, one per line in UTF-8:
//   name C "text with \" \\ \n \r \t escapes"   name N -12.5   name D 20240115 (D - empty)
//   name L T|F    name A rows columns <element> ...   (each element "C ..." etc.)
// Texts keep every character, trailing blanks included. Lines starting with "#" are
// comments. Writing replaces the file atomically (temporary file, then rename).
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "core/common/Outcome.h"
#include "core/common/SettingValue.h"

namespace orlex::core {

class SettingsFile {
public:
    using Variables = QList<QPair<QString, SettingValue>>;

    struct Contents {
        Variables variables;   // in file order
        QStringList problems;  // one text per line that could not be read
    };

    // NotFound when the file does not exist, Failed when it cannot be read. Lines that do
    // not parse are skipped and listed in `problems`.
    static Outcome read(const QString& path, Contents* contents);
    static Outcome write(const QString& path, const Variables& variables);

    // One line's text, without the line end; exposed for tests of the format.
    static QString formatLine(const QString& name, const SettingValue& value);
};

}  // namespace orlex::core
