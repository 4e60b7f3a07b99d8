// The maintenance console: a character-cell window of 20 lines by 70 columns, black on
// cyan, with the entry menu, one prompt line and the date line. Every entry is typed
// and confirmed with Enter; "0", an empty variable name or an empty server name ends it.
#pragma once

#include <QDialog>
#include <QFont>
#include <functional>

#include "core/common/AppState.h"
#include "platform/ui/Clock.h"
#include "shell/MaintenanceConsoleRules.h"

class QLabel;
class QLineEdit;

namespace orlex::shell {

class MaintenanceConsoleWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLines = 20;
    static constexpr int kColumns = 70;

    MaintenanceConsoleWindow(core::AppState& state, MaintenanceConsoleRules& rules, const ui::Clock& clock,
                             QWidget* parent = nullptr);

    // The entry box that takes input now.
    QLineEdit* activeBox() const { return box_; }
    // The captions shown on the screen, line by line (line 1 first).
    QString screenText() const;
    bool ended() const { return ended_; }

Q_SIGNALS:
    void consoleEnded();

private:
    struct Prompt {
        QString caption;
        int line = 16;     // 1-based, as the console counts
        int column = 25;
        int boxColumns = 1;
        int maxLength = 1;
        QString initial;
        bool masked = false;
        bool clearLine = true;
        std::function<bool(const QString&)> valid;  // false keeps the user in the box
    };

    void drawMenu();
    void dispatch(const QString& typed);
    void ask(const Prompt& prompt, std::function<void(const QString&)> then);
    void askPosition(QChar key);
    void askVariable();
    void askCommand(const QString& last);
    void askConnection();
    void endConsole();
    QLabel* place(const QString& text, int line, int column, const QString& colour = {});
    void clearLine(int line);
    QString ruleText() const;

    core::AppState& state_;
    MaintenanceConsoleRules& rules_;
    const ui::Clock& clock_;
    QList<QWidget*> items_;  // labels and boxes on the screen
    QLineEdit* box_ = nullptr;
    bool ended_ = false;
    QFont font_;
    int cellWidth_ = 8;
    int cellHeight_ = 16;
};

}  // namespace orlex::shell
