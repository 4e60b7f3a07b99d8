// A caption or picture that acts on a click: hand pointer, and (for texts) underlined
// while the mouse pointer is over it. The home form's tabs, bulletin lines and links.
#pragma once

#include <QLabel>

namespace orlex::shell::home {

class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& name, const QString& text, QWidget* parent, bool underlineOnHover = true);

    // The text's colour (the tabs paint the pressed one yellow).
    void setTextColour(const QColor& colour);
    QColor textColour() const;
    bool underlined() const { return font().underline(); }

Q_SIGNALS:
    void pressed();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setUnderline(bool on);
    bool underlineOnHover_;
};

}  // namespace orlex::shell::home
