// Qt's own texts (the standard buttons of message boxes, the file, print and page set-up
// dialogs) in Traditional Chinese, from the platform's catalogue qtbase_zh_TW; English
// texts leave Qt's own English.
#pragma once

#include <QString>

namespace orlex::ui {

class QtTranslations {
public:
    // Installs the catalogue on the running application, or removes it when `english`;
    // calling again switches. True when the Chinese catalogue is in force afterwards
    // (false also when the platform lacks it).
    static bool apply(bool english);
    // Where the platform keeps Qt's catalogues.
    static QString folder();
};

}  // namespace orlex::ui
