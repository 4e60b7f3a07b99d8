// The picture buttons of the list and query windows: the site's picture from jpg/ when
// the working folder has it, else the desktop's standard picture for the action, so a
// button is never an empty square. The tip names the action.
#pragma once

#include <QPushButton>
#include <QStyle>

namespace orlex::core { struct AppState; }

namespace orlex::framework {

QPushButton* pictureButton(const core::AppState& state, QWidget* parent, const QString& objectName,
                           const QString& picture, QStyle::StandardPixmap fallback, const QString& tip);

}  // namespace orlex::framework
