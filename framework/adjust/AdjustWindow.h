// The adjust window: one form set for every window of the catalogue. Its option group
// offers the definition's items, its chooser (when the print form has two layouts)
// picks the layout, and the confirm button opens the chosen layout in the layout editor
// or edits and checks the chosen script. It is opened for a calling form, whose rights
// decide whether anything may be opened at all.
#pragma once

#include <QLabel>
#include <QString>

#include "framework/adjust/AdjustServices.h"
#include "framework/adjust/AdjustWindowDefinition.h"
#include "framework/chkbox.h"
#include "framework/opkey.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"
#include "framework/stdforms.h"

namespace orlex::framework {

class AdjustWindow : public stdforms {
    Q_OBJECT
public:
    // Shares the caller's data session. `cAdjPrgname`: the script of the generic window
    // ("Scr_" followed by the caller's name when empty); other windows ignore it.
    AdjustWindow(stdforms& caller, const AdjustWindowDefinition& definition, AdjustServices services,
                 QString cAdjPrgname = {});

    // Starts the window: a print window keeps the print form's name in pfuture2.
    void startFor(const QString& printForm);

    const AdjustWindowDefinition& definition() const { return definition_; }
    // The item the confirm button would carry out; null when none is chosen.
    const AdjustItem* chosenItem() const;
    // 0: the box unticked or option 1 chosen; 1: ticked or option 2.
    int chooserState() const;

    // What each action would open, as paths in the working folder.
    QString layoutPath() const;
    QString screenScriptName(const AdjustItem& item) const;
    QString exportScriptName() const;

    // The confirm button's action; the close button releases the window.
    void confirm();

    slabel* Slabel1 = nullptr;
    opkey* Opkey1 = nullptr;
    opkey* Opkey2 = nullptr;    // options chooser
    chkbox* Chkbox1 = nullptr;  // check-box chooser
    scmdbtn* Scmdbtn1 = nullptr;
    scmdbtn* Scmdbtn2 = nullptr;
    QLabel* Image1 = nullptr;
    QString cAdjPrgname;

protected:
    void createMembers() override;
    void initFormSet(const QVariantList& arguments) override;

private:
    static FormEnvironment sharedEnvironment(stdforms& caller);
    QWidget* buildChooser();
    void pictureButton(scmdbtn* button, const QString& picture, const QString& fallback);
    void editLayout();

    stdforms& caller_;
    AdjustWindowDefinition definition_;
    AdjustServices services_;
};

}  // namespace orlex::framework
