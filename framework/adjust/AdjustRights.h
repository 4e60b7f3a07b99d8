// Who may edit and compile a form's scripts and layouts: the same test that shows or
// hides the form's adjust buttons (mark 111, and position 7 of the form's rights string
// under rights control), asked again before anything is opened.
#pragma once

#include <QString>

namespace orlex::framework {

class stdforms;

class AdjustRights {
public:
    static constexpr int kRightsPosition = 7;
    static inline const QString kRefusal = QStringLiteral("S 使用權限不足,不可使用此功能");

    // True when the adjust buttons of `form` would be shown.
    static bool permits(const stdforms& form);
};

}  // namespace orlex::framework
