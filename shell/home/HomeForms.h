// Registers the shell's own forms: the bulletin editor pubmsg, the About window versview
// and the picture map funas1x7 with the form registry, and the modal windows pubmsgm
// and fpubmsg with the pick-list registry. Modal windows run through `runner`, by
// default the window's own modal loop; tests put one in that drives the open window.
#pragma once

#include <functional>

#include "framework/adjust/AdjustServices.h"
#include "shell/home/fmenu.h"
#include "shell/windows/FormRegistry.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::shell::home {

using ModalRunner = std::function<void(framework::stdforms& form)>;

void registerHomeForms(FormRegistry& forms, HomeLinks links, ModalRunner runner = {});
void registerHomeDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                         ModalRunner runner = {});

}  // namespace orlex::shell::home
