// One registration point for the program's forms and list windows. Each subsystem keeps
// its own section, so forms of different subsystems are added independently.
#include "shell/windows/ProgramForms.h"

#include "accounting/forms/astacc.h"
#include "accounting/forms/TransferLists.h"
#include "accounting/forms/ModelLists.h"
#include "accounting/forms/getlgitemno.h"
#include "accounting/forms/items.h"
#include "accounting/forms/model.h"
#include "depreciation/forms/PlanLists.h"
#include "depreciation/forms/asprice.h"
#include "depreciation/forms/PostingLists.h"
#include "depreciation/forms/asdep.h"
#include "depreciation/forms/astdep.h"
#include "depreciation/forms/deptdrate.h"
#include "depreciation/forms/pdepasrate.h"
#include "framework/adjust/AdjustWindowRegistry.h"
#include "framework/stdforms.h"
#include "maintenance/backup/DataFolderWindow.h"
#include "maintenance/forms/DataTransferWindows.h"
#include "maintenance/forms/dataio.h"
#include "maintenance/forms/assetcheck.h"
#include "maintenance/forms/delerp.h"
#include "maintenance/forms/helpsfmt.h"
#include "maintenance/forms/setmark.h"
#include "maintenance/forms/settitle.h"
#include "platform/report/widgets/DesktopReportEnvironment.h"
#include "platform/ui/forms/DialogServices.h"
#include "reference/forms/ReferenceDialogs.h"
#include "reference/forms/ReferenceResultLists.h"
#include "reference/forms/asno.h"
#include "reference/forms/codetable.h"
#include "reference/forms/pasno.h"
#include "reference/forms/phrase.h"
#include "reference/forms/sup.h"
#include "register/forms/AssetLists.h"
#include "register/forms/LabelForms.h"
#include "register/forms/asset.h"
#include "reports/forms/ReportForms.h"
#include "reports/forms/TickListPickers.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/users/UsersForms.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "slips/forms/asidpri.h"
#include "slips/forms/asmove.h"
#include "slips/forms/astran.h"
#include "slips/forms/SlipLists.h"
#include "slips/forms/desset.h"
#include "tracking/forms/TrackingLists.h"
#include "tracking/forms/TrackingQueries.h"
#include "tracking/forms/asfix.h"
#include "tracking/forms/bkin.h"
#include "tracking/forms/brout.h"
#include "tracking/forms/chkas.h"
#include "tracking/forms/risk.h"

namespace orlex::shell {

// Maps the names of the program's windows to factories that build and start them when an opener
// asks. A factory has one of two shapes: formSetFactory starts a form set and hands it back inside
// a FormSetWindow, while a modal window runs to its end within the factory, which then returns
// null because nothing is left to place. Adding a form only stores a lambda; the environment
// arrives later with the request and is tested for null before a window is built. Many lambdas
// hold the desktop services by reference, so those must outlive the registry.
FormRegistry::Factory formSetFactory(FormSetMaker make) {
    return [make = std::move(make)](const FormRequest& request) -> QWidget* {
        // The `make` functions below dereference request.environment without a test of their own;
        // this check is what lets them do so.
        if (!request.environment) return nullptr;
        std::unique_ptr<framework::stdforms> form = make(request);
        if (!form) return nullptr;
        // The pair comes first and the extra arguments follow: pair (4, 7) with arguments (asset
        // number, 2) starts the form with (4, 7, asset number, 2). Without a pair the extra
        // arguments move to the front.
        QVariantList arguments;
        if (request.pair) arguments = {request.pair->first, request.pair->second};
        arguments += request.arguments;
        // Started before its window exists, so that a form can still withdraw; the unique_ptr then
        // destroys it on the early return.
        form->start(arguments);
        // A form that closed itself at its start (opened for one asset it may neither
        // enter nor show) opens no window.
        if (form->releasing()) return nullptr;
        return new FormSetWindow(std::move(form));
    };
}

// The form lambdas call printSetter() and the other desktop services when a window opens, so they
// see what the services hold at that time. The list registrations are different: they receive the
// pick lists and desktop.environment() at once, so both must be ready before this runs.
void registerProgramForms(FormRegistry& forms, DesktopFormServices& desktop) {
    // ---- application shell
    forms.add(QStringLiteral("usermark"), formSetFactory([&desktop](const FormRequest& request) {
                  return users::makeUsermark(*request.environment, desktop);
              }));
    // Opened by no menu bar; registered so that a site script can open it by name.
    forms.add(QStringLiteral("setpass"), [](const FormRequest& request) -> QWidget* {
        if (request.environment) users::runSetpass(*request.environment);
        return nullptr;
    });

    // ---- reference data
    reference::registerReferenceLists(desktop.pickLists(), desktop.environment());
    // The classification print opens modally over its caller's session (the classification window's).
    forms.add(QStringLiteral("pasno"), [&desktop](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        // The dialog lives on the stack: exec() blocks until it is closed, and the object is gone
        // before the factory returns, so nothing may keep a pointer to it. It starts without the
        // request's pair.
        reference::pasno print(*request.environment, desktop.printSetter());
        print.start();
        print.exec();
        return nullptr;
    });
    reference::registerReferenceDialogs(desktop.pickLists(), desktop.environment(), desktop.printSetter());
    // The supplier master is modal: it ends before the opener goes on.
    forms.add(QStringLiteral("sup"), [](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        reference::sup form(*request.environment);
        // Only the pair reaches the supplier master, as a two-element list, or an empty list when
        // the request has none; request.arguments is not passed on. The other modal factories here
        // that take a pair treat it the same way.
        form.start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        form.exec();
        return nullptr;
    });
    forms.add(QStringLiteral("phrase"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<reference::phrase>(*request.environment);
              }));
    forms.add(QStringLiteral("asno"), formSetFactory([&desktop](const FormRequest& request) {
                  return std::make_unique<reference::asno>(*request.environment, desktop.printSetter());
              }));
    // The code-table editors; the department window is modal and ends before the opener goes on.
    for (const reference::CodeTableMember& member : reference::codeTableMembers()) {
        // The builder keeps a reference to the table's member, not a copy, so the table behind
        // codeTableMembers() must outlive the registry.
        const FormSetMaker make = [&member](const FormRequest& request) {
            return std::make_unique<reference::codetable>(*request.environment, member);
        };
        // A member that is not modal gets a window through formSetFactory; a modal one gets the
        // factory below, which starts the form likewise but ends in exec().
        if (!member.modal) {
            forms.add(member.window, formSetFactory(make));
            continue;
        }
        // Takes `make` by value, since the local ends with this turn of the loop while the factory
        // stays in the registry.
        forms.add(member.window, [make](const FormRequest& request) -> QWidget* {
            if (!request.environment) return nullptr;
            std::unique_ptr<framework::stdforms> form = make(request);
            QVariantList arguments;
            if (request.pair) arguments = {request.pair->first, request.pair->second};
            form->start(arguments);
            form->exec();
            return nullptr;
        });
    }

    // ---- asset register
    assets::registerAssetLists(desktop.pickLists(), desktop.environment());
    forms.add(QStringLiteral("asset"), formSetFactory([&desktop](const FormRequest& request) {
                  auto card = std::make_unique<assets::asset>(*request.environment);
                  // The links are set between construction and the start() that formSetFactory
                  // calls afterwards, so the card has them from its start on. openForm is copied
                  // because the card lives on after the factory has returned.
                  card->openForm = request.openForm;
                  card->printing.printSetter = desktop.printSetter();
                  // Nothing is output here: the card calls this later with a session, and
                  // desktop.reports() is looked up on that call.
                  card->printing.reportOutput = [&desktop](db::DataSession& session) {
                      return desktop.reports().output(session);
                  };
                  return card;
              }));
    // The label windows are modal over a session of their own.
    assets::registerLabelDialogs(desktop.pickLists(), desktop.environment());
    forms.add(QStringLiteral("plabelc"), [&desktop](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        assets::openLabelWindow(*request.environment, desktop.printSetter(),
                                request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        return nullptr;
    });
    forms.add(QStringLiteral("pasbarcode"), [&desktop](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        // The barcode window also needs the services of the adjust windows, which are fetched at
        // the time of opening.
        assets::openBarcodeWindow(*request.environment, desktop.printSetter(), desktop.adjustWindows().services(),
                                  request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        return nullptr;
    });

    // ---- depreciation
    depreciation::registerPlanLists(desktop.pickLists(), desktop.environment());
    // From the menu with (4, 1); from the asset card with (4, 1, asset number).
    forms.add(QStringLiteral("asprice"), formSetFactory([&desktop](const FormRequest& request) {
                  return std::make_unique<depreciation::asprice>(*request.environment, desktop.printSetter());
              }));
    depreciation::registerPostingLists(desktop.pickLists(), desktop.environment());
    forms.add(QStringLiteral("asdep"), formSetFactory([&desktop](const FormRequest& request) {
                  return std::make_unique<depreciation::asdep>(*request.environment, desktop.printSetter());
              }));
    forms.add(QStringLiteral("astdep"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<depreciation::astdep>(*request.environment);
              }));
    depreciation::registerAllocationLists(desktop.pickLists(), desktop.environment());
    // From the menu with (4, 7); from the asset card with (4, 7, asset number, 1 new or 2 edit).
    forms.add(QStringLiteral("deptdrate"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<depreciation::deptdrate>(*request.environment);
              }));
    // The allocation report is modal over a session of its own.
    forms.add(QStringLiteral("pdepasrate"), [&desktop](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        // start() takes the pair before exec() shows the window, and the object ends with the
        // factory call.
        depreciation::pdepasrate window(*request.environment, desktop.printSetter());
        window.start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        window.exec();
        return nullptr;
    });

    // ---- value and movement slips
    slips::registerSlipWindows(desktop.pickLists(), desktop.environment(), desktop.printSetter());
    // A slip's query, browse and print windows open once they are registered.
    const auto slipForm = [&desktop](std::unique_ptr<slips::SlipForm> form) -> std::unique_ptr<framework::stdforms> {
        ui::RegisteredPickLists* lists = &desktop.pickLists();
        // Asked by name whenever the form calls it, so a window registered after this form still
        // counts; a name the lists lack gives false. The form holds a bare pointer to the lists
        // and must not outlive the desktop services.
        form->satelliteAvailable = [lists](const QString& name) { return lists->contains(name); };
        return form;
    };
    // slipForm is captured by value because the local ends when registration does. The form set
    // factory starts the form only after satelliteAvailable is in place.
    forms.add(QStringLiteral("desset"), formSetFactory([slipForm](const FormRequest& request) {
                  return slipForm(std::make_unique<slips::desset>(*request.environment));
              }));
    // The value change and quantity change slips are modal: they end before the opener goes on.
    const auto modalSlip = [slipForm](auto make) {
        // `make` builds the concrete slip from an environment, and the returned factory holds its
        // own copies of `make` and slipForm. asidpri and asmove differ only in that builder.
        return [slipForm, make](const FormRequest& request) -> QWidget* {
            if (!request.environment) return nullptr;
            // The concrete unique_ptr widens to SlipForm for slipForm and comes back as stdforms,
            // which is enough for start() and exec(). The hook is set before start(), so the form
            // can ask it from then on.
            std::unique_ptr<framework::stdforms> form = slipForm(make(*request.environment));
            form->start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
            form->exec();
            return nullptr;
        };
    };
    forms.add(QStringLiteral("asidpri"), modalSlip([](const framework::FormEnvironment& e) {
                  return std::make_unique<slips::asidpri>(e);
              }));
    // Unlike asidpri and asmove, this slip is not modal: it gets a window of its own and also
    // receives the request's extra arguments.
    forms.add(QStringLiteral("astran"), formSetFactory([slipForm](const FormRequest& request) {
                  return slipForm(std::make_unique<slips::astran>(*request.environment));
              }));
    forms.add(QStringLiteral("asmove"), modalSlip([](const framework::FormEnvironment& e) {
                  return std::make_unique<slips::asmove>(e);
              }));

    // ---- tracking slips
    tracking::registerTrackingLists(desktop.pickLists(), desktop.environment());
    tracking::registerTrackingDialogs(desktop.pickLists(), desktop.environment());
    forms.add(QStringLiteral("risk"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<tracking::risk>(*request.environment);
              }));
    forms.add(QStringLiteral("asfix"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<tracking::asfix>(*request.environment);
              }));
    forms.add(QStringLiteral("brout"), formSetFactory([&desktop](const FormRequest& request) {
                  return std::make_unique<tracking::brout>(*request.environment, desktop.printSetter());
              }));
    forms.add(QStringLiteral("bkin"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<tracking::bkin>(*request.environment);
              }));
    forms.add(QStringLiteral("chkas"), formSetFactory([&desktop](const FormRequest& request) {
                  return std::make_unique<tracking::chkas>(*request.environment, desktop.printSetter());
              }));

    // ---- accounting link
    accounting::registerAccountLists(desktop.pickLists(), desktop.environment());
    // printSetter() is called once here, while registering, whereas the form factories call it at
    // each opening.
    accounting::registerTransferWindows(desktop.pickLists(), desktop.environment(), desktop.printSetter());
    forms.add(QStringLiteral("astacc"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<accounting::astacc>(*request.environment);
              }));
    accounting::registerModelWindows(desktop.pickLists(), desktop.environment(), desktop.printSetter());
    forms.add(QStringLiteral("model"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<accounting::model>(*request.environment);
              }));
    forms.add(QStringLiteral("items"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<accounting::items>(*request.environment);
              }));

    // ---- reports
    // Report windows are modal over a session of their own.
    reports::registerReportLists(desktop.pickLists(), desktop.environment());
    // One factory per report name, and openReportWindow picks the window by that name, so a
    // further name in reportWindowNames() needs no line here.
    for (const QString& name : reports::reportWindowNames()) {
        // `name` is captured by value: the loop's reference could dangle once the list is gone,
        // and the factory still needs the name at each opening.
        forms.add(name, [&desktop, name](const FormRequest& request) -> QWidget* {
            if (!request.environment) return nullptr;
            QVariantList arguments;
            if (request.pair) arguments = {request.pair->first, request.pair->second};
            reports::openReportWindow(name, *request.environment, desktop.printSetter(), arguments);
            return nullptr;
        });
    }

    // ---- maintenance and data exchange
    forms.add(QStringLiteral("delerp"), [&desktop](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        maintenance::delerp form(*request.environment);
        // Copied when the window opens, not at registration, so a hook that desktop receives in
        // between still reaches the form.
        form.releaseData = desktop.releaseData;
        // Handed over only when it is set, so that otherwise the form's own member stays as it was
        // built. The wrapper calls the desktop's function at the time of the call and drops its
        // result.
        if (desktop.takeUpData) form.takeUpData = [&desktop] { desktop.takeUpData(); };
        form.start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        form.exec();
        return nullptr;
    });
    forms.add(QStringLiteral("setmark"), formSetFactory([](const FormRequest& request) {
                  return std::make_unique<maintenance::setmark>(*request.environment, nullptr);
              }));
    forms.add(QStringLiteral("settitle"), [](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        maintenance::settitle form(*request.environment);
        form.start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        form.exec();
        return nullptr;
    });
    // Backup and restore of the data folder: modal, over the working folder, with the
    // program's data let go of for the run.
    const auto folderWindow = [&desktop](auto make) {
        // Shared by pbackup, preduce and chkall, which differ only in `make`. The inner lambda
        // copies `make`, as the parameter is gone by the time a window opens.
        return [make, &desktop](const FormRequest& request) -> QWidget* {
            if (!request.environment) return nullptr;
            // A copy, so the two hooks are added for this window alone and the request's
            // environment stays as it was. It is declared before the form and so destroyed after
            // it, which lets the form hold a reference to it.
            framework::FormEnvironment environment = *request.environment;
            environment.releaseData = desktop.releaseData;
            environment.takeUpData = desktop.takeUpData;
            auto form = make(environment);
            form->start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
            form->exec();
            return nullptr;
        };
    };
    // The data transfer hub (9, 10) and its imports; the home form's zones open assetin and
    // aspricein by name.
    forms.add(QStringLiteral("dataio"), [](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        // The hub runs over the request's own environment, without the data hooks that
        // folderWindow adds.
        maintenance::dataio hub(*request.environment);
        hub.start(request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
        hub.exec();
        return nullptr;
    });
    for (const QString& name : maintenance::dataTransferWindowNames())
        forms.add(name, [name](const FormRequest& request) -> QWidget* {
            // runImportWindow learns from the name which import to run; a request without an
            // environment ends here with nothing done.
            if (request.environment)
                maintenance::runImportWindow(name, *request.environment,
                                             request.pair ? QVariantList{request.pair->first, request.pair->second} : QVariantList{});
            return nullptr;
        });
    maintenance::registerDataTransferDialogs(desktop.pickLists(), desktop.environment());
    forms.add(QStringLiteral("pbackup"), folderWindow([](const framework::FormEnvironment& e) {
                  return std::make_unique<maintenance::pbackup>(e);
              }));
    forms.add(QStringLiteral("preduce"), folderWindow([](const framework::FormEnvironment& e) {
                  return std::make_unique<maintenance::preduce>(e);
              }));
    // Nothing of the system opens the help-topic search; registered by name only.
    maintenance::registerHelpLists(desktop.pickLists(), desktop.environment());
    // The help bar: the help window over the help table, at its first topic.
    forms.add(QStringLiteral("helpkv"), [](const FormRequest& request) -> QWidget* {
        // The chain of environment, dialogs and help is tested link by link, and a gap in it makes
        // the request do nothing. The request's pair is not used.
        const ui::DialogServices* dialogs = request.environment ? request.environment->ui.dialogs : nullptr;
        if (dialogs && dialogs->help) dialogs->help->showTopic(QString());
        return nullptr;
    });
    forms.add(QStringLiteral("helpsfmt"), [](const FormRequest& request) -> QWidget* {
        if (!request.environment) return nullptr;
        // run() takes the place of the start() and exec() of the other modal windows, and no pair
        // is passed.
        maintenance::helpsfmt window(*request.environment);
        window.run();
        return nullptr;
    });
    // The data check hub; its accumulated-depreciation check holds the asset container.
    forms.add(QStringLiteral("chkall"), folderWindow([](const framework::FormEnvironment& e) {
                  // Built through folderWindow for its release and take-up hooks: the program must
                  // be able to let go of a container that the check holds itself.
                  return std::make_unique<maintenance::chkall>(e);
              }));
}

}  // namespace orlex::shell
