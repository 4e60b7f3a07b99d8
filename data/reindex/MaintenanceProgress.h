// Progress of a maintenance run: tables done out of a total, reported after each table.
#pragma once

namespace orlex::data {

struct MaintenanceProgress {
    int done = 0;
    int total = 0;

    bool operator==(const MaintenanceProgress&) const = default;
};

}  // namespace orlex::data
