// Forwards to the engine.
#include "core/output/ListScriptApi.h"

#include "core/output/ListEngine.h"

namespace orlex::core {

// Passes each call straight to the ListEngine it holds by reference and keeps nothing itself, so
// the engine must outlive this object.
void ListScriptApi::listdata(int columns, const QString& row, int lineType) { engine_.listdata(columns, row, lineType); }
void ListScriptApi::listtitle() { engine_.listtitle(); }
void ListScriptApi::eprint_s() { engine_.eprint_s(); }
void ListScriptApi::eprint_e() { engine_.eprint_e(); }
void ListScriptApi::eprint_l() { engine_.eprint_l(); }

}  // namespace orlex::core
