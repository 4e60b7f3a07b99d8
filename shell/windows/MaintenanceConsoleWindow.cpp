// Drawing by character cells and the prompt chain of each entry.
#include "shell/windows/MaintenanceConsoleWindow.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/forms/CharacterCellMetrics.h"

#include <algorithm>

namespace orlex::shell {

MaintenanceConsoleWindow::MaintenanceConsoleWindow(core::AppState& state, MaintenanceConsoleRules& rules,
                                                   const ui::Clock& clock, QWidget* parent)
    : QDialog(parent), state_(state), rules_(rules), clock_(clock) {
    setObjectName(QStringLiteral("kvtool"));
    setWindowTitle(state.englishTexts() ? QStringLiteral("Parameter settings management system")
                                        : QStringLiteral("參數設定管理系統"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("新細明體"), QStringLiteral("Noto Sans Mono CJK TC"), font.family()});
    font.setPointSize(12);
    setFont(font);
    font_ = font;
    setStyleSheet(QStringLiteral("QDialog { background: cyan; } QLabel { color: black; }"));
    const ui::CharacterCellMetrics cells(font);
    cellWidth_ = cells.cellWidth();
    cellHeight_ = cells.cellHeight();
    setFixedSize(cells.sizeOf(kLines, kColumns));
    drawMenu();
}

QLabel* MaintenanceConsoleWindow::place(const QString& text, int line, int column, const QString& colour) {
    auto* label = new QLabel(text, this);
    label->setProperty("consoleLine", line);
    // Each item takes the console's font itself: an item with a style sheet of its own,
    // made after the window was polished, would otherwise fall back to the program's font.
    label->setFont(font_);
    if (!colour.isEmpty()) label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    label->move((column - 1) * cellWidth_, (line - 1) * cellHeight_);
    label->adjustSize();
    label->show();
    items_.append(label);
    return label;
}

// Items go later, not at once: the box that confirmed may still be in its own signal.
void MaintenanceConsoleWindow::clearLine(int line) {
    for (qsizetype i = items_.size() - 1; i >= 0; --i) {
        QWidget* item = items_[i];
        if (line != 0 && item->property("consoleLine").toInt() != line) continue;
        items_.removeAt(i);
        if (item == box_) box_ = nullptr;
        item->hide();
        item->deleteLater();
    }
}

QString MaintenanceConsoleWindow::screenText() const {
    QStringList lines(kLines + 1);
    for (const QWidget* item : items_) {
        const auto* label = qobject_cast<const QLabel*>(item);
        const int line = item->property("consoleLine").toInt();
        if (label && line >= 1 && line <= kLines) lines[line] += label->text() + QLatin1Char(' ');
    }
    return lines.join(QLatin1Char('\n'));
}

// As many dashes as span the window but the last two columns: a dash of the font may be
// narrower than a character cell.
QString MaintenanceConsoleWindow::ruleText() const {
    const int dash = std::max(1, QFontMetrics(font_).horizontalAdvance(QLatin1Char('-')));
    return QString((kColumns - 2) * cellWidth_ / dash, QLatin1Char('-'));
}

void MaintenanceConsoleWindow::drawMenu() {
    clearLine(0);
    const bool english = state_.englishTexts();
    for (const ConsoleEntry& entry : MaintenanceConsoleRules::entries(english)) {
        place(entry.caption, entry.line + 1, entry.column + 1);
    }
    const QString rule = ruleText();
    place(rule, 15, 1, QStringLiteral("red"));
    place(rule, 17, 1, QStringLiteral("red"));
    const QDateTime now = clock_.now();
    place((english ? QStringLiteral("System date:") : QStringLiteral("系統日期:")) +
              now.toString(QStringLiteral("yyyyMMdd")) +
              (english ? QStringLiteral("   time:") : QStringLiteral("   時間:")) +
              now.toString(QStringLiteral("HH:mm:ss")),
          18, 5, QStringLiteral("red"));
    Prompt menu;
    menu.caption = english ? QStringLiteral("function select<0->K>:") : QStringLiteral("功能選擇<0->K>:");
    menu.column = 5;
    menu.initial = QStringLiteral("0");
    ask(menu, [this](const QString& typed) { dispatch(typed); });
}

void MaintenanceConsoleWindow::ask(const Prompt& prompt, std::function<void(const QString&)> then) {
    if (prompt.clearLine) clearLine(prompt.line);
    else if (box_) box_->setEnabled(false);
    const QLabel* caption = place(prompt.caption, prompt.line, prompt.column);
    auto* box = new QLineEdit(prompt.initial, this);
    box->setProperty("consoleLine", prompt.line);
    box->setFont(font_);
    box->setMaxLength(prompt.maxLength);
    if (prompt.masked) box->setEchoMode(QLineEdit::Password);
    box->setFrame(false);
    box->move(caption->x() + caption->width(), (prompt.line - 1) * cellHeight_);
    box->resize(prompt.boxColumns * cellWidth_ + 4, cellHeight_);
    box->show();
    items_.append(box);
    box->setFocus();
    box->selectAll();
    box_ = box;
    connect(box, &QLineEdit::returnPressed, this, [this, box, prompt, then] {
        if (box != box_) return;
        const QString text = box->text();
        if (prompt.valid && !prompt.valid(text)) {
            box->selectAll();
            return;
        }
        then(text);
    });
}

void MaintenanceConsoleWindow::dispatch(const QString& typed) {
    const QString key = typed.trimmed().toUpper();
    const QChar k = key.isEmpty() ? QChar() : key.at(0);
    if (k == QLatin1Char('0')) return endConsole();
    if (MaintenanceConsoleRules::settingsStringOf(k)) return askPosition(k);
    if (k == QLatin1Char('B')) return askVariable();
    if (k == QLatin1Char('C')) return askCommand({});
    if (k == QLatin1Char('J')) return askConnection();
    const bool english = state_.englishTexts();
    if (k == QLatin1Char('G')) {
        Prompt path;
        path.caption = english ? QStringLiteral("Temp file path to:") : QStringLiteral("暫存檔案路徑改為:");
        path.boxColumns = 30;
        path.maxLength = MaintenanceConsoleRules::kValueWidth;
        path.initial = state_._xtemppath.trimmed().leftJustified(MaintenanceConsoleRules::kValueWidth, QLatin1Char(' '), true);
        return ask(path, [this](const QString& text) {
            rules_.setTempPath(text);
            drawMenu();
        });
    }
    if (k == QLatin1Char('K')) rules_.enablePageRange();
    drawMenu();  // D, E and unknown keys only draw the menu again
}

void MaintenanceConsoleWindow::askPosition(QChar key) {
    Prompt position;
    position.caption = state_.englishTexts() ? QStringLiteral("Input parameters<1-400>:") : QStringLiteral("輸入參數<1-400>:");
    position.boxColumns = 3;
    position.maxLength = 3;
    position.initial = QStringLiteral("1");
    position.valid = [](const QString& text) {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        return ok && n >= 1 && n <= MaintenanceConsoleRules::kMaxPosition;
    };
    ask(position, [this, key](const QString& typed) {
        const int n = typed.trimmed().toInt();
        const QString string = *MaintenanceConsoleRules::settingsStringOf(key);
        Prompt replacement;
        replacement.caption = state_.englishTexts() ? QStringLiteral("Replaced:") : QStringLiteral("改為:");
        replacement.column = 45;
        replacement.clearLine = false;
        replacement.initial = state_.marks.getNmark(string, n, 1);
        ask(replacement, [this, key, n](const QString& text) {
            rules_.setPosition(key, n, text.isEmpty() ? QLatin1Char(' ') : text.at(0));
            drawMenu();
        });
    });
}

void MaintenanceConsoleWindow::askVariable() {
    const bool english = state_.englishTexts();
    Prompt name;
    name.caption = english ? QStringLiteral("Enter variable name:") : QStringLiteral("輸入變數名稱:");
    name.boxColumns = 30;
    name.maxLength = 30;
    ask(name, [this, english](const QString& typed) {
        const QString variable = typed.trimmed();
        if (variable.isEmpty()) return endConsole();
        Prompt value;
        value.caption = variable + (english ? QStringLiteral("Replaced:") : QStringLiteral("改為:"));
        value.boxColumns = 30;
        value.maxLength = MaintenanceConsoleRules::kValueWidth;
        value.masked = MaintenanceConsoleRules::isSecret(variable);
        value.initial = value.masked ? QString()
                                     : rules_.variableText(variable).leftJustified(MaintenanceConsoleRules::kValueWidth,
                                                                                   QLatin1Char(' '));
        ask(value, [this, variable](const QString& text) {
            rules_.setVariable(variable, text);
            drawMenu();
        });
    });
}

void MaintenanceConsoleWindow::askCommand(const QString& last) {
    Prompt command;
    command.caption = state_.englishTexts() ? QStringLiteral("Command:") : QStringLiteral("指令:");
    command.boxColumns = 40;
    command.maxLength = 250;
    command.initial = last;
    ask(command, [this](const QString& typed) {
        if (typed.trimmed().isEmpty()) return drawMenu();
        const QString answer = rules_.runCommand(typed);
        clearLine(19);
        place(answer, 19, 5);
        askCommand(typed);
    });
}

void MaintenanceConsoleWindow::askConnection() {
    auto values = std::make_shared<QStringList>();
    const auto field = [](const char* caption, int column, const QString& initial, bool clear, bool masked) {
        Prompt p;
        p.caption = QString::fromLatin1(caption);
        p.column = column;
        p.boxColumns = 15;
        p.maxLength = MaintenanceConsoleRules::kValueWidth;
        p.initial = initial;
        p.clearLine = clear;
        p.masked = masked;
        return p;
    };
    ask(field("Server:", 25, {}, true, false), [this, values, field](const QString& server) {
        values->append(server);
        ask(field("Dbc:", 48, QStringLiteral("KVERP"), false, false), [this, values, field](const QString& db) {
            values->append(db);
            ask(field("Uid:", 25, {}, true, false), [this, values, field](const QString& uid) {
                values->append(uid);
                ask(field("Pwd:", 48, {}, false, true), [this, values](const QString& pwd) {
                    if (values->at(0).trimmed().isEmpty()) return endConsole();
                    rules_.testConnection(values->at(0), values->at(1), values->at(2), pwd);
                    drawMenu();
                });
            });
        });
    });
}

void MaintenanceConsoleWindow::endConsole() {
    ended_ = true;
    Q_EMIT consoleEnded();
    done(QDialog::Accepted);
}

}  // namespace orlex::shell
