// Opens adjust windows by name for the forms' adjust buttons: the editing toolbars ask
// for "Scr_<form>" and fall back to the generic window "scr_stdadj"; the print setters
// ask for their window with the print form's name. The window runs modally; tests put a
// runner in its place that drives the open window and releases it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "framework/adjust/AdjustServices.h"
#include "framework/editing/AdjustWindows.h"

class QWidget;

namespace orlex::ui { class MessageService; }

namespace orlex::framework {

class AdjustWindow;

class AdjustWindowRegistry final : public AdjustWindows {
public:
    // Shows the started window and returns when it has been released.
    using ModalRunner = std::function<void(AdjustWindow& window)>;

    explicit AdjustWindowRegistry(AdjustServices services);
    ~AdjustWindowRegistry() override;
    // Over the desktop's script and layout editor windows, modal over `parent`.
    static std::unique_ptr<AdjustWindowRegistry> desktop(QWidget* parent, ui::MessageService* messages);

    bool contains(const QString& name) const;

    // The window `name` opened modally for `caller`; false when there is none. A print
    // window is given the caller's name as its print form; the generic window takes
    // `cAdjPrgname`. A caller without the adjust right is told so and nothing opens.
    bool open(const QString& name, stdforms& caller, const QString& cAdjPrgname) override;

    // The adjust button of `caller` (a toolbar's or a print setter's), whose form-set
    // name is `formName`: the window named by its pscrprg or "Scr_" + formName, else the
    // generic window with "Scr_" + formName, so that no adjust button does nothing.
    void openAdjustWindow(const QString& formName, stdforms& caller);

    void setModalRunner(ModalRunner runner) { runner_ = std::move(runner); }
    // The editor and check behind the windows, for adjust buttons that edit a script
    // without a window.
    const AdjustServices& services() const { return services_; }

private:
    AdjustServices services_;
    std::unique_ptr<script::EditorService> ownedEditor_;
    ModalRunner runner_;
};

}  // namespace orlex::framework
