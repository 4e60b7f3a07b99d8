// The hub's import windows by name.
#include "maintenance/forms/DataTransferWindows.h"

#include "maintenance/forms/aspindoc.h"
#include "maintenance/forms/aspricein.h"
#include "maintenance/forms/importform.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::maintenance {

namespace {

// Opens the import windows by name, each built on the stack, started with its arguments and run
// modally until it closes. The same names are registered as dialogs, whose handlers come back to
// the lookup by name. A name added to the list needs a branch in that lookup as well, because the
// handlers ignore its false result and would open nothing.
template <typename Form, typename... Extra>
void runModal(const framework::FormEnvironment& environment, const QVariantList& arguments, const Extra&... extra) {
    Form window(environment, extra...);
    window.start(arguments);
    window.exec();
}

}  // namespace

bool runImportWindow(const QString& name, const framework::FormEnvironment& environment, const QVariantList& arguments) {
    if (name == QStringLiteral("assetin")) runModal<importform>(environment, arguments, ImportTarget::assets());
    else if (name == QStringLiteral("supin")) runModal<importform>(environment, arguments, ImportTarget::suppliers());
    else if (name == QStringLiteral("aspricein")) runModal<aspricein>(environment, arguments);
    else if (name == QStringLiteral("aspindoc")) runModal<aspindoc>(environment, arguments);
    else return false;
    return true;
}

const QStringList& dataTransferWindowNames() {
    static const QStringList names = {QStringLiteral("assetin"), QStringLiteral("supin"), QStringLiteral("aspricein"),
                                      QStringLiteral("aspindoc")};
    return names;
}

void registerDataTransferDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    // Each handler keeps its own copy of the name and the environment, as it runs after this loop
    // has ended. It returns an empty text because these windows pick no value.
    for (const QString& name : dataTransferWindowNames())
        lists.add(name, [environment, name](const ui::PickRequest&) {
            runImportWindow(name, environment);
            return QString();
        });
}

}  // namespace orlex::maintenance
