// Look-up, rights test and modal run of the adjust windows.
#include "framework/adjust/AdjustWindowRegistry.h"

#include "framework/adjust/AdjustRights.h"
#include "framework/adjust/AdjustWindow.h"
#include "framework/adjust/AdjustWindowCatalog.h"
#include "platform/script/widgets/DesktopEditorService.h"

namespace orlex::framework {

// Finds a definition by name, tests the caller's rights, then builds the window on the stack,
// starts it and hands it to the runner, which by default runs it modally. The runner must not
// return before the window is finished with, as the window is destroyed right after.
AdjustWindowRegistry::AdjustWindowRegistry(AdjustServices services)
    : services_(std::move(services)), runner_([](AdjustWindow& window) { window.exec(); }) {}

AdjustWindowRegistry::~AdjustWindowRegistry() = default;

std::unique_ptr<AdjustWindowRegistry> AdjustWindowRegistry::desktop(QWidget* parent, ui::MessageService* messages) {
    auto editor = std::make_unique<script::DesktopEditorService>(parent, messages);
    auto registry = std::make_unique<AdjustWindowRegistry>(AdjustServices{editor.get(), {}});
    // The services keep only a raw pointer to the editor, so the registry takes ownership; moving
    // the unique_ptr leaves the address unchanged.
    registry->ownedEditor_ = std::move(editor);
    return registry;
}

bool AdjustWindowRegistry::contains(const QString& name) const { return AdjustWindowCatalog::find(name) != nullptr; }

bool AdjustWindowRegistry::open(const QString& name, stdforms& caller, const QString& cAdjPrgname) {
    const AdjustWindowDefinition* definition = AdjustWindowCatalog::find(name);
    if (!definition) return false;
    if (!AdjustRights::permits(caller)) {
        caller.messages().msgbox(AdjustRights::kRefusal);
        // True means the name was found, even though nothing opened; false would send
        // openAdjustWindow() on to the generic window.
        return true;
    }
    AdjustWindow window(caller, *definition, services_, cAdjPrgname);
    window.startFor(caller.formSetName());
    runner_(window);
    return true;
}

void AdjustWindowRegistry::openAdjustWindow(const QString& formName, stdforms& caller) {
    const QString own = QStringLiteral("Scr_") + formName.trimmed();
    const QString name = caller.pscrprg.trimmed().isEmpty() ? own : caller.pscrprg.trimmed();
    if (open(name, caller, QString())) return;
    open(AdjustWindowCatalog::kGenericWindow, caller, own);
}

}  // namespace orlex::framework
