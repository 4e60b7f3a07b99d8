// The system's pick lists in one table: name, caption, the view they list from the start
// value on, their columns, and whether they stay centred. Code fields open only lists of
// this table; a name that is not in it is a programming error, reported, never a silent
// "NOSHOW". The look-up work of each subsystem declares its lists here.
#pragma once

#include <QList>

#include "framework/PickListDeclaration.h"
#include "platform/ui/forms/PickRequest.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::framework {

class stdforms;
struct FormEnvironment;

class PickListTable {
public:
    static const QList<PickListDeclaration>& declarations();
    // The declaration of the named list (case-insensitive), null when none.
    static const PickListDeclaration* find(const QString& name);
    // Registers a list window for every declaration in the desktop's list registry.
    static void registerIn(ui::RegisteredPickLists& lists, const FormEnvironment& environment);

    // A code field's pick: the list opened through the form's dialog services, its answer
    // handed back. A list that the table does not declare is not opened: the W message
    // names it and the answer is "NOSHOW".
    static QString openForCode(stdforms& form, const ui::PickRequest& request);
};

}  // namespace orlex::framework
