// The foot of a document form: the editing toolbar, the record navigator and the help
// button in one row, the toolbar and the navigator set over the document's main table
// and key, and over its line table when it has one (one to many, through views).
#pragma once

#include <QString>
#include <functional>

class QBoxLayout;

namespace orlex::framework {

class cmdmenu;
class fhelp;
class fpointer;
class stdforms;

struct DocumentTables {
    QString main;   // "brout_v"
    QString key;    // the main table's number field: "broutno"
    QString lines;  // the line view; empty for a form over one table
};

struct DocumentBar {
    cmdmenu* toolbar = nullptr;
    fpointer* navigator = nullptr;
    fhelp* help = nullptr;
};

// `toolbar` is the form's own (created on the form's page); the navigator and the help
// button join it there, the navigator's Browse calling `browse`.
DocumentBar placeDocumentBar(stdforms& form, QBoxLayout& layout, cmdmenu* toolbar, const DocumentTables& tables,
                             std::function<void()> browse);

}  // namespace orlex::framework
