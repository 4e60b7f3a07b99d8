// Runs one typed maintenance statement through the script facility.
#pragma once

#include <QString>

namespace orlex::data {

class MaintenanceCommandRunner {
public:
    virtual ~MaintenanceCommandRunner() = default;
    // True when the statement ran; otherwise false with *error set to what went wrong.
    virtual bool run(const QString& statement, QString* error) = 0;
};

}  // namespace orlex::data
