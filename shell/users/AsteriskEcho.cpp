// The desktop style with "*" as its password character.
#include "shell/users/AsteriskEcho.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace orlex::shell::users {
namespace {

// Makes a password box mask its text with "*" by giving that box a style of its own, which answers
// two hints itself and passes the others on.
class AsteriskStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        // No delay, so a typed character is not shown in clear first.
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void showAsterisks(QLineEdit* box) {
    auto* style = new AsteriskStyle;
    // setStyle() does not take ownership; the parent deletes the style with the box.
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}

}  // namespace orlex::shell::users
