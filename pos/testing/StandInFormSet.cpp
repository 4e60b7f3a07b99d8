#include "pos/testing/StandInFormSet.h"

namespace orlex::pos::testing {

framework::FormEnvironment standInEnvironment(PosEnvironment& pos, db::DataSession& session) {
    framework::FormEnvironment environment;
    environment.state = &pos.host;
    environment.ui = pos.ui;
    environment.session = &session;
    return environment;
}

StandInFormSet::StandInFormSet(const QString& name, PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                               HostProcedures& procedures)
    : stdforms(standInEnvironment(pos, session), name),
      pos_(pos),
      local_(session),
      server_(pos.server),
      dialogs_(dialogs),
      procedures_(procedures) {}

// serverMode is asked on every call, so a changed mode takes effect at the next one; both sources
// exist from construction.
CatalogSource& StandInFormSet::catalog() {
    if (serverMode()) return server_;
    return local_;
}

}  // namespace orlex::pos::testing
