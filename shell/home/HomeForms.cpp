// Factories: the editor and the map live in the workspace inside a form-set window; the
// About window and the full-text windows run modally and leave nothing open.
#include "shell/home/HomeForms.h"

#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/home/funas1x7.h"
#include "shell/home/pubmsg.h"
#include "shell/home/pubmsgm.h"
#include "shell/home/versview.h"
#include "framework/adjust/AdjustWindowRegistry.h"

namespace orlex::shell::home {
namespace {

// Connects form names to factory functions in two registries. Factories for workspace forms start
// the form and hand it over inside a FormSetWindow, while modal ones build the form on the stack,
// start it, pass it to the runner and return an empty result. The runner is settled once at
// registration, falling back to the form's own exec, and each modal factory keeps a copy. In every
// case start comes before the form is shown or run.
ModalRunner orExec(ModalRunner runner) {
    if (runner) return runner;
    return [](framework::stdforms& form) { form.exec(); };
}

QVariantList startArguments(const FormRequest& request) {
    // A request without a pair starts the form with no arguments at all, not with two empty ones.
    if (!request.pair) return {};
    return {request.pair->first, request.pair->second};
}

// The form-set environment of a modal window opened by `caller`: the caller's session.
framework::FormEnvironment callerEnvironment(framework::FormEnvironment environment, QObject* caller) {
    // The cast gives null for a missing caller or one that is not a stdforms, and the registered
    // environment then keeps its own session. The environment is a copy, so the change does not
    // reach later requests.
    if (auto* form = qobject_cast<framework::stdforms*>(caller)) environment.session = &form->session();
    return environment;
}

}  // namespace

void registerHomeForms(FormRegistry& forms, HomeLinks links, ModalRunner runner) {
    runner = orExec(std::move(runner));
    forms.add(QStringLiteral("pubmsg"), [](const FormRequest& request) -> QWidget* {
        // Without an environment no form can be built; the null result stands for no window.
        if (!request.environment) return nullptr;
        auto form = std::make_unique<pubmsg>(*request.environment);
        form->start(startArguments(request));
        return new FormSetWindow(std::move(form));
    });
    forms.add(QStringLiteral("versview"), [runner](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        framework::AdjustServices adjust;
        // Without services the form gets default-constructed adjust services.
        if (request.services) adjust = request.services->adjustWindows().services();
        versview form(*request.environment, adjust);
        form.start(startArguments(request));
        // The form is destroyed when this factory returns, so a runner must finish with it before
        // returning and must not keep the reference.
        runner(form);
        // Null is the result after a normal run too, as there is no window left to place in the
        // workspace.
        return nullptr;
    });
    forms.add(QStringLiteral("funas1x7"), [links](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        auto form = std::make_unique<funas1x7>(*request.environment, links);
        form->start(startArguments(request));
        return new FormSetWindow(std::move(form));
    });
}

void registerHomeDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                         ModalRunner runner) {
    runner = orExec(std::move(runner));
    lists.add(QStringLiteral("pubmsgm"), [environment, runner](const ui::PickRequest& request) {
        // A start value that is not a number becomes 0 through toInt.
        pubmsgm form(callerEnvironment(environment, request.caller), request.startValue.toInt());
        form.start();
        runner(form);
        // The pick-list interface wants a picked value; these windows only show something, so it
        // is empty.
        return QString();
    });
    lists.add(QStringLiteral("fpubmsg"), [environment, runner](const ui::PickRequest& request) {
        fpubmsg form(callerEnvironment(environment, request.caller), request.startValue);
        form.start();
        runner(form);
        return QString();
    });
}

}  // namespace orlex::shell::home
