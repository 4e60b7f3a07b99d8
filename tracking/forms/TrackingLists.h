// The list windows of the tracking slips: the pick lists of the slip-number fields
// (seekchkas, seekrisk, seekbrout, seekbkin, seekasfix), the result lists of their query
// windows (lookchkas, lookrisk, lookbrout, lookbkin, lookasfix) and the browse windows of
// the record navigators (lookchkasbrs, lookbroutbrs, lookbkinbrs, lookasfixbrs,
// lookriskbrs). The stock-take members list chkas rows; the stock-take form uses them.
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"
#include "platform/db/Schema.h"

#include <string>
#include <vector>

namespace orlex::core { class AppState; }
namespace orlex::db { class DataSession; }
namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::tracking {

framework::PickListDeclaration trackingList(const QString& name, db::DataSession& session, core::AppState& state);
// Every name above, in the order of the doc comment.
QStringList trackingListNames();
// The rows a slip form's browse button lists in browse window `name` ("lookbroutbrs"):
// every slip with the names the window shows, memo texts cut to 100 characters.
std::string browseSql(const QString& name);
std::vector<db::FieldDef> browseTypes(const QString& name);
void registerTrackingLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::tracking
