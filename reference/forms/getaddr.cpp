/*
 * Builds an address in one edit box from two groups of buttons: three that open a list over the
 * addr table and one for each fixed character. The code of a picked county becomes the parent for
 * the township list, and the township's code does the same for the road list, so the levels build
 * on each other from left to right. Both groups end in appendText. The text reaches the caller
 * through result, which confirm fills and ask reads after the window has run.
 */
#include "reference/forms/getaddr.h"

#include <QHBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/PickRequest.h"

namespace orlex::reference {

namespace {
// The position in this string fixes a button's name and cell: n = 14 gives Char15 in row 1, column
// 0. Each character is one UTF-16 unit, as mid(n, 1) requires.
const QString kCharacters = QStringLiteral("縣市鄉鎮區村里街路段巷弄號樓室一二三四五六七八九十佰仟0123456789之零拾萬");
}

getaddr::getaddr(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("getaddr"), QStringLiteral("地址輸入法")) {}

QString getaddr::ask(const framework::FormEnvironment& environment) {
    getaddr window(environment);
    window.run();
    return window.result;
}

void getaddr::createCriteria(QGridLayout& layout) {
    Text1 = new framework::stextbox(*this, form1(), QStringLiteral("Text1"));
    addRow(layout, QString(), Text1);
    auto* levels = new QWidget(form1());
    auto* levelRow = new QHBoxLayout(levels);
    levelRow->setContentsMargins(0, 0, 0, 0);
    const QStringList captions{QStringLiteral("縣   市"), QStringLiteral("鄉鎮市區"), QStringLiteral("路 村 街")};
    for (int level = 1; level <= 3; ++level) {
        auto* button = new QPushButton(captions.at(level - 1), levels);
        button->setObjectName(QStringLiteral("Level%1").arg(level));
        connect(button, &QPushButton::clicked, this, [this, level] { chooseLevel(level); });
        levelRow->addWidget(button);
        LevelButtons.append(button);
    }
    addRow(layout, QString(), levels);
    auto* characters = new QWidget(form1());
    auto* grid = new QGridLayout(characters);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int n = 0; n < kCharacters.size(); ++n) {
        const QString piece = kCharacters.mid(n, 1);
        auto* button = new QPushButton(piece, characters);
        button->setObjectName(QStringLiteral("Char%1").arg(n + 1));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("縣")) * 2);
        // Without focus of their own the buttons leave the keyboard where it was until appendText
        // moves it to the box.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, piece] { appendText(piece); });
        grid->addWidget(button, n / 14, n % 14);
        CharacterButtons.append(button);
    }
    addRow(layout, QString(), characters);
}

void getaddr::appendText(const QString& piece) {
    // Outer blanks go first so that the piece joins directly: "A " plus "5" gives "A5".
    Text1->setText(Text1->text().trimmed() + piece);
    Text1->setFocus();
    Text1->setCursorPosition(int(Text1->text().size()));
}

void getaddr::chooseLevel(int level) {
    db::DataSession& data = session();
    const QString parentCode = level == 1 ? QString() : level == 2 ? countyCode : townshipCode;
    const std::string remembered = data.selectedAlias();
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::Params params;
    params.set("parent", db::Value::character(text::rtrim(text::big5Cut(parentCode.toStdString(), 5))));
    if (db::Cursor* rows = data.query("SELECT name, serno FROM addr WHERE fatherno = :parent ORDER BY serno COLLATE BIG5",
                                      params, alias)) {
        rows->goTop();
        const QString chosen = pickList(seekcity1().name);
        // chosen holds its own text, so the temporary cursor can be closed before the key is taken
        // apart.
        data.close(alias);
        if (chosen != ui::noShow()) {
            // Padding back to 21 keeps both cuts in range if trailing blanks were lost: positions
            // 1 to 16 are the name, 17 to 21 the code.
            const std::string value = text::big5Pad(chosen.toStdString(), 21);
            const QString name = QString::fromStdString(text::alltrim(text::substrBytes(value, 1, 16)));
            const QString code = QString::fromStdString(text::rtrim(text::substrBytes(value, 17, 5)));
            appendText(name);
            if (level == 1) countyCode = code;
            if (level == 2) townshipCode = code;
        }
    }
    if (!remembered.empty()) data.select(remembered);
    Text1->setFocus();
    Text1->setCursorPosition(int(Text1->text().size()));
}

bool getaddr::confirm() {
    result = Text1->text();
    return true;
}

const framework::PickListDeclaration& seekcity1() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const framework::PickListDeclaration d = [] {
        framework::PickListDeclaration l;
        l.name = QStringLiteral("seekcity1");
        l.caption = QStringLiteral("縣市資料瀏覽");
        l.family = framework::PickListDeclaration::Family::Result;
        l.columns = {{QStringLiteral("name"), QStringLiteral("縣市名稱")}, {QStringLiteral("serno"), QStringLiteral("代號")}};
        // These widths must match the cuts in chooseLevel.
        l.keyOfRow = [](const framework::RowValue& row) {
            return QString::fromStdString(text::big5Pad(row(QStringLiteral("name")).toString().toStdString(), 16) +
                                          text::big5Pad(row(QStringLiteral("serno")).toString().toStdString(), 5));
        };
        return l;
    }();
    return d;
}

}  // namespace orlex::reference
