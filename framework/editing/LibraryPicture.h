// The pictures of the library's containers: a file of the working folder's jpg/ shown
// on a button or label when it is there, and nothing when it is not.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

namespace orlex::core { class AppState; }

namespace orlex::framework {

class LibraryPicture {
public:
    static void onButton(QAbstractButton* button, const core::AppState& state, const QString& file);
    static void onLabel(QLabel* label, const core::AppState& state, const QString& file);
};

}  // namespace orlex::framework
