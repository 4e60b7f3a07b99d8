// The rules behind the home form's side functions, without windows: the sibling
// launchers, the custom home pictures, the designer caption and the web and mail links.
#pragma once

#include <QString>
#include <array>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "platform/db/DataSession.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/ui/UiServices.h"

namespace orlex::shell::home {

inline const QString kNetworkFailure = QStringLiteral("W網路無法連接或網路未設定完成,請洽硬體管理人員");
inline const QString kMakerName = QStringLiteral("寇梵科技有限公司");

// A stored path with "\" read as "/", blanks trimmed.
QString storedPath(const QString& stored);

struct SiblingProgram {
    QString folder;   // psys0Npath
    QString program;  // psys0Nexe
};
// The six launchers' defaults (TELMA, VOSKA, RUNEL, BIRKAS, MERIX, LOPRI).
const std::array<SiblingProgram, 6>& siblingDefaults();

enum class LaunchResult { Nothing, Missing, Failed, Started };
// Starts a sibling program in its folder, without waiting and without a shell. A blank
// folder or program does nothing; a missing program file or a failed start is told.
// The caller's current folder is the same afterwards.
LaunchResult launchSibling(const SiblingProgram& sibling, host::ProgramLauncher& launcher, core::Messages& messages);

// The custom home pictures of mark 115 and mark0 1-80.
enum class HomePicture { Logo = 0, Title = 1, Company = 2, Banner = 3 };
// The picture's file when mark 115 is "1" and the name is not blank: the folder of
// mark0 1-40, "/" and the name, or the name in the working folder when the folder is
// blank. Empty: the shipped picture stays.
QString customPicturePath(const core::AppState& state, HomePicture which);

// "設計:" while the maker's caption still begins with the maker's name, else "公司:".
QString designerCaption(const QString& makerCaption);

// The web link: opens the address in the browser; a blank address says that none is set,
// no launcher or a failure shows the network message.
bool openWebAddress(const QString& address, host::ProgramLauncher* launcher, core::Messages& messages);

// The mail link: a new mail to the address in the workstation's mail client, with empty
// subject, text and attachment; a blank address says that none is set, a failure shows
// the mail client's message. The current folder and the selected work area are the same afterwards.
bool mailTo(const QString& address, core::AppState& state, core::Messages& messages, const ui::UiServices& services,
            host::ProgramLauncher* launcher, db::DataSession* session);

}  // namespace orlex::shell::home
