// The asset list windows: the pick list seekasset (number, name, specification and the
// names of category, department and condition), the query result list lookaset (22
// columns, the user fields shown by their flags) and the browse window lookassetbrs.
#pragma once

#include <QList>

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::assets {

// The user fields 1-4 of settings string 4: caption (positions 1-8, 10-17 ...) and the
// shown flag (positions 9, 18, 27, 36).
struct UserField {
    QString caption;
    bool shown = false;
};
QList<UserField> userFields(const core::AppState& state);

framework::PickListDeclaration seekasset(db::DataSession& session);
framework::PickListDeclaration lookaset(const core::AppState& state);
framework::PickListDeclaration lookassetbrs(db::DataSession& session, const core::AppState& state);

// Registers the three windows; each builds its columns in the data session it opens in.
void registerAssetLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::assets
