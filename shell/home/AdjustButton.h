// The adjust button of the home form and the About window: the form's adjustment script
// (pscrprg, else "scr_" and the form set's name) edited and checked without a window.
#pragma once

#include "framework/adjust/ScriptAdjustment.h"
#include "framework/stdforms.h"

namespace orlex::shell::home {

inline void editAdjustmentScript(framework::stdforms& form, const framework::AdjustServices& services) {
    const QString name = form.pscrprg.trimmed().isEmpty() ? QStringLiteral("scr_") + form.formSetName() : form.pscrprg.trimmed();
    framework::ScriptAdjustment(form.messages(), services, form.state().workdir)
        .editAndCompile(name, framework::ScriptAdjustment::Kind::Screen);
}

}  // namespace orlex::shell::home
