// Finds a file under a folder by a stored relative name, matching every part of the
// name without regard to case and reading "\" as "/".
#pragma once

#include <QString>

namespace orlex::script {

class CaseInsensitivePath {
public:
    // The existing file or folder that `relative` names under `base`, as an absolute
    // path; empty when there is none. An absolute `relative` is matched from the root.
    static QString resolve(const QString& base, const QString& relative);
    // "\" to "/", doubled separators collapsed.
    static QString normalise(const QString& stored);
};

}  // namespace orlex::script
