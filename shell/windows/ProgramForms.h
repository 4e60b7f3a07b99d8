// The forms and list windows of the running program: each subsystem's factories and
// list declarations are registered here, once, for the program and for the shell tests
// that open forms through the same registry.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "shell/desktop/FormSetWindow.h"
#include "shell/windows/FormRegistry.h"

namespace orlex::framework { class stdforms; }

namespace orlex::shell {

class DesktopFormServices;

// Registers every form with `forms` and every list window with the bundle's pick lists.
void registerProgramForms(FormRegistry& forms, DesktopFormServices& desktop);

// A registry factory for a form set built from the request: `make` builds it (it may use
// the environment and the services), the factory starts it with the request's pair and
// wraps it in the window the opener places.
using FormSetMaker = std::function<std::unique_ptr<framework::stdforms>(const FormRequest& request)>;
FormRegistry::Factory formSetFactory(FormSetMaker make);

}  // namespace orlex::shell
