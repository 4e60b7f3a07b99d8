// The text of the folder box, read once and classified before anything is done with it:
// what the maintain button and the structure-update button each make of it.
#pragma once

#include <QString>

namespace orlex::data {

class MaintenanceText {
public:
    enum class MaintainKind {
        Command,  // begins with "@": a maintenance command line
        Zap,      // exactly "ZAP": empty every table after packing
        Reindex,  // anything else: pack and re-index only
    };
    enum class UpdateKind {
        Backup,  // "BAK\" in any case: back up, then refill from that backup
        Sample,  // "SMP\" in any case: refill from the sample folder
        New,     // exactly "NEW": rebuild only, tables stay empty
        Folder,  // any other text: refill from the folder it names
        Empty,   // nothing typed: refused
    };

    // `raw` is the box's text as shown; leading and trailing blanks do not count.
    explicit MaintenanceText(const QString& raw);

    const QString& text() const { return text_; }
    MaintainKind maintainKind() const;
    UpdateKind updateKind() const;
    // The command after "@" (Command only).
    QString command() const;
    // True for "@QUIT" in any case.
    bool isQuitCommand() const;

private:
    QString text_;
};

}  // namespace orlex::data
