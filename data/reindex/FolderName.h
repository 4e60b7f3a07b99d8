// A folder named as users and stored settings write it: "\" or "/" as separator, each
// part matched without regard to case against what exists.
#pragma once

#include <QString>

#include <filesystem>

namespace orlex::data {

class FolderName {
public:
    // The folder `stored` names, from the root when it is absolute and from `base`
    // otherwise. Parts that match nothing are kept as written.
    static std::filesystem::path resolve(const std::filesystem::path& base, const QString& stored);
};

}  // namespace orlex::data
