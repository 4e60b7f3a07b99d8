// Password boxes that show every typed character as "*", whatever the desktop style's
// own mask character is.
#pragma once

class QLineEdit;

namespace orlex::shell::users {

// Puts the box in password echo with "*" as its mask; the style is owned by the box.
void showAsterisks(QLineEdit* box);

}  // namespace orlex::shell::users
