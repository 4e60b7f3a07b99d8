// Captions keep their inner blanks exactly: "覆  製" has two, the last two one.
#include "platform/host/EditMenu.h"

namespace orlex::host {

const std::array<EditMenuEntry, 4>& editMenuEntries() {
    static const std::array<EditMenuEntry, 4> entries = {{
        {1, "剪  下", "Cut", EditAction::Cut},
        {2, "覆  製", "Copy", EditAction::Copy},
        {3, "貼 上", "Paste", EditAction::Paste},
        {4, "全 選", "Select All", EditAction::SelectAll},
    }};
    return entries;
}

}  // namespace orlex::host
