// What start-up finds in the data folder before it opens anything: a structure update
// that stopped half-way (data.old, data.new), a container missing beside the others, an
// empty or foreign container file, a linked sibling container that is not there. Only a
// data folder holding none of this system's own containers is built afresh.
#pragma once

#include <QList>
#include <QString>

namespace orlex::shell {

class StartupDataCheck {
public:
    struct Place {
        QString name;    // "as", "st", "ga", "sg"
        QString folder;  // where its file is; empty for a link whose data path is blank
        bool linked = false;
        QString link;    // the link's name in messages ("總帳", "進銷存")
    };

    struct Finding {
        bool buildLocal = false;  // none of the local containers exists: build and seed them
        QString refusal;          // a W message when start-up must not open the data
        // The refusal is about a local container's file, missing or unusable: a restore
        // from a backup through the re-index form mends it.
        bool restorable = false;
        bool refused() const { return !refusal.isEmpty(); }
    };

    // `places` lists the four containers with their folders; the local ones are those not
    // linked, in `dataFolder`.
    static Finding inspect(const QString& workdir, const QString& dataFolder, const QList<Place>& places);

    // The words for an unusable container file, or empty when the file looks like a
    // container (exists, not empty, an SQLite file).
    static QString fileProblem(const QString& file);
};

}  // namespace orlex::shell
