#include "framework/PictureButton.h"

#include <QFile>

#include "core/common/AppState.h"

namespace orlex::framework {

QPushButton* pictureButton(const core::AppState& state, QWidget* parent, const QString& objectName,
                           const QString& picture, QStyle::StandardPixmap fallback, const QString& tip) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    const QString path = state.workPath(QStringLiteral("jpg/") + picture);
    button->setIcon(QFile::exists(path) ? QIcon(path) : button->style()->standardIcon(fallback));
    button->setToolTip(tip);
    return button;
}

}  // namespace orlex::framework
