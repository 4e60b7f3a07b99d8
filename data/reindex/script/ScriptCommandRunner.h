// Maintenance commands run as one statement of the script host, with the cursor API over
// the data session the host was given.
#pragma once

#include "data/reindex/MaintenanceCommandRunner.h"

namespace orlex::script {
class ScriptHost;
}  // namespace orlex::script

namespace orlex::data {

class ScriptCommandRunner final : public MaintenanceCommandRunner {
public:
    explicit ScriptCommandRunner(script::ScriptHost& host) : host_(host) {}
    bool run(const QString& statement, QString* error) override;

private:
    script::ScriptHost& host_;
};

}  // namespace orlex::data
