/*
 * Maps report window names to functions that construct them, and opens a window by name as a modal
 * dialog. The table in makers() is the single source for both the name list and the lookup, so a
 * window added there is at once listed and openable. Opening goes from name to maker to a new
 * window, which gets its arguments through start() before exec() shows it.
 */
#include "reports/forms/ReportForms.h"

#include <memory>

#include "reports/forms/DepartmentListWindows.h"
#include "reports/forms/DepreciationWindows.h"
#include "reports/forms/SlipWindows.h"
#include "reports/forms/TrackingWindows.h"
#include "reports/forms/passet1.h"
#include "reports/forms/pastkp.h"
#include "reports/forms/pdaychkas.h"

namespace orlex::reports {
namespace {

using Maker = std::unique_ptr<ReportWindow> (*)(const framework::FormEnvironment&, const framework::PrintSetterServices&);

// One instance per window type gives the table plain function pointers of the same signature, with
// the derived pointer converted to the base type on return.
template <class Window>
std::unique_ptr<ReportWindow> made(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services) {
    return std::make_unique<Window>(environment, services);
}

// Built on first use and kept for the life of the program. The entry order is also the order of
// reportWindowNames().
const std::vector<std::pair<QString, Maker>>& makers() {
    static const std::vector<std::pair<QString, Maker>> all = {
        {QStringLiteral("passet1"), made<passet1>},     {QStringLiteral("pastkp"), made<pastkp>},
        {QStringLiteral("pastdept"), made<pastdept>},   {QStringLiteral("pastin"), made<pastin>},
        {QStringLiteral("pasdep"), made<pasdep>},       {QStringLiteral("passetlist"), made<passetlist>},
        {QStringLiteral("pdesset"), made<pdesset>},     {QStringLiteral("pastran"), made<pastran>},
        {QStringLiteral("pasmove"), made<pasmove>},     {QStringLiteral("pasidpri"), made<pasidpri>},
        {QStringLiteral("pasidpri2"), made<pasidpri2>}, {QStringLiteral("pdaybor"), made<pdaybor>},
        {QStringLiteral("pdaybkin"), made<pdaybkin>},   {QStringLiteral("pdayrisk"), made<pdayrisk>},
        {QStringLiteral("pdayasfix"), made<pdayasfix>}, {QStringLiteral("pdayasp"), made<pdayasp>},
        {QStringLiteral("pdaychkas"), made<pdaychkas>},
    };
    return all;
}

// Compares names exactly, including case, and constructs a window only after a match; an unknown
// name gives null.
std::unique_ptr<ReportWindow> make(const QString& name, const framework::FormEnvironment& environment,
                                   const framework::PrintSetterServices& services) {
    for (const auto& [known, maker] : makers())
        if (known == name) return maker(environment, services);
    return nullptr;
}

}  // namespace

QStringList reportWindowNames() {
    QStringList names;
    for (const auto& entry : makers()) names << entry.first;
    return names;
}

// The window belongs to this call and is destroyed on return, after exec() ends. True means the
// window was opened, not that something was printed.
bool openReportWindow(const QString& name, const framework::FormEnvironment& environment,
                      const framework::PrintSetterServices& services, const QVariantList& arguments) {
    std::unique_ptr<ReportWindow> window = make(name, environment, services);
    if (!window) return false;
    window->start(arguments);
    window->exec();
    return true;
}

}  // namespace orlex::reports
