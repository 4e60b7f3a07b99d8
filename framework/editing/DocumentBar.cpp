// The toolbar, navigator and help row of a document form.
#include "framework/editing/DocumentBar.h"

#include <QHBoxLayout>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/fhelp.h"

namespace orlex::framework {

// `toolbar` must not be null and must already have its page as parent, since the navigator and
// help button are created on that same page.
DocumentBar placeDocumentBar(stdforms& form, QBoxLayout& layout, cmdmenu* toolbar, const DocumentTables& tables,
                             std::function<void()> browse) {
    // This one test sets potom and pviewdbf on both widgets, so the toolbar and the navigator
    // cannot disagree on whether the document has lines.
    const bool withLines = !tables.lines.isEmpty();
    QWidget* page = toolbar->parentWidget();
    toolbar->ptablename = tables.main;
    toolbar->pitemtable = tables.lines;
    toolbar->potom = withLines;
    toolbar->pviewdbf = withLines;
    toolbar->pmainfield = tables.key;
    auto* navigator = new fpointer(form, page);
    navigator->ptablename = tables.main;
    navigator->pmainkey = tables.key;
    navigator->potom = withLines;
    navigator->pviewdbf = withLines;
    navigator->pitemtable = tables.lines;
    navigator->browseAction = std::move(browse);
    auto* help = new fhelp(form, page);
    auto* row = new QHBoxLayout;
    row->addWidget(toolbar);
    // The stretch takes the spare width, which keeps the toolbar at one end and the navigator and
    // help button at the other.
    row->addStretch();
    row->addWidget(navigator);
    row->addWidget(help);
    layout.addLayout(row);
    return {toolbar, navigator, help};
}

}  // namespace orlex::framework
