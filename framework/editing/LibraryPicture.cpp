// Pictures from the working folder's jpg/ folder.
#include "framework/editing/LibraryPicture.h"

#include <QAbstractButton>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "core/common/AppState.h"

namespace orlex::framework {
namespace {

// Resolves a file name against the working folder's jpg/ folder and sets the picture on the given
// widget only if that file exists.
QString picturePath(const core::AppState& state, const QString& file) {
    const QString path = state.workPath(QStringLiteral("jpg/") + file);
    return QFile::exists(path) ? path : QString();
}

}  // namespace

void LibraryPicture::onButton(QAbstractButton* button, const core::AppState& state, const QString& file) {
    const QString path = picturePath(state, file);
    // An empty path means there is no such file; the button then keeps the icon it already had, so
    // reusing a button does not clear an earlier picture.
    if (!path.isEmpty()) button->setIcon(QIcon(path));
}

void LibraryPicture::onLabel(QLabel* label, const core::AppState& state, const QString& file) {
    const QString path = picturePath(state, file);
    if (!path.isEmpty()) label->setPixmap(QPixmap(path));
}

}  // namespace orlex::framework
