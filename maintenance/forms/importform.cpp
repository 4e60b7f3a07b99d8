// The field-mapped import window.
#include "maintenance/forms/importform.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/PictureButton.h"
#include "framework/slabel.h"
#include "platform/db/DataSession.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/ImportProgress.h"
#include "platform/ui/forms/FileDialogService.h"

namespace orlex::maintenance {

namespace {

// Runs the name check when the focus leaves a name box; a refused name keeps the focus.
class NameCheck : public QObject {
public:
    NameCheck(importform& form, int row) : QObject(form.map[std::size_t(row)].name), form_(form), row_(row) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && !checking_) {
            checking_ = true;
            const bool accepted = form_.acceptName(row_);
            checking_ = false;
            if (!accepted) static_cast<QWidget*>(watched)->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    importform& form_;
    int row_;
    bool checking_ = false;
};

QString lineList(const std::vector<SourceRow>& rows, bool cut) {
    QStringList lines;
    for (const SourceRow& row : rows) {
        const auto& fields = cut ? row.cut : row.missing;
        if (fields.empty()) continue;
        QStringList names;
        for (const std::string& f : fields) names << QString::fromStdString(f);
        lines << QStringLiteral("第%1行 %2").arg(row.line).arg(names.join(QLatin1Char(',')));
        if (lines.size() >= 20) {
            lines << QStringLiteral("...");
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

const ImportTarget& ImportTarget::assets() {
    static const ImportTarget t{QStringLiteral("assetin"), QStringLiteral("資產資料匯入"), "asset",
                                QStringLiteral("S資產資料無此欄位，請重新輸入")};
    return t;
}

const ImportTarget& ImportTarget::suppliers() {
    static const ImportTarget t{QStringLiteral("supin"), QStringLiteral("廠商基本資料匯入"), "sup",
                                QStringLiteral("S廠商基本資料無此欄位，請重新輸入")};
    return t;
}

importform::importform(const framework::FormEnvironment& environment, const ImportTarget& target)
    : stdforms(environment, target.window, SessionKind::Private, int(framework::EditState::Edit)), target_(target) {
    psetbackcolor = 0;  // the default back colour
}

// The form's own start-up: no adjustment script, no entry record.
void importform::initFirstForm() { runsFormStartUp = false; stdforms::initFirstForm(); }

void importform::createMembers() {
    form1()->setWindowTitle(target_.caption);
    if (auto def = session().tableDef(target_.table)) structure_ = structureList(*def);

    auto* layout = new QVBoxLayout(form1());
    auto* top = new QGridLayout;
    top->addWidget(new framework::slabel(form1(), QStringLiteral("標準型態")), 0, 0);
    Opkey1 = new framework::opkey(*this, form1(), QStringLiteral("Opkey1"),
                                  {QStringLiteral("TXT"), QStringLiteral("CSV"), QStringLiteral("XLS")});
    Opkey1->setValue(1);
    top->addWidget(Opkey1, 0, 1);
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("匯入檔案名稱"));
    Getkey1->Text1->setText(QStringLiteral("C:\\TEMP\\"));
    Getkey1->Text1->setMinimumWidth(360);
    top->addWidget(Getkey1, 1, 0, 1, 2);
    Browsebtn = new framework::scmdbtn(form1(), QStringLiteral("Browsebtn"), QStringLiteral("瀏覽"));
    connect(Browsebtn, &QPushButton::clicked, this, &importform::browse);
    top->addWidget(Browsebtn, 1, 2);
    top->addWidget(new framework::slabel(form1(), QStringLiteral("重新更新方式")), 2, 0);
    Opkey2 = new framework::opkey(*this, form1(), QStringLiteral("Opkey2"), {QStringLiteral("忽略"), QStringLiteral("取代")});
    Opkey2->setValue(2);
    top->addWidget(Opkey2, 2, 1);
    layout->addLayout(top);

    // Two blocks of ten rows side by side.
    auto* grid = new QGridLayout;
    const QStringList headings = {QStringLiteral("項次"), QStringLiteral("欄位名稱"), QStringLiteral("型別"),
                                  QStringLiteral("長度"), QStringLiteral("小數")};
    for (int block = 0; block < 2; ++block)
        for (int h = 0; h < headings.size(); ++h) grid->addWidget(new QLabel(headings[h], form1()), 0, block * 5 + h);
    for (int r = 0; r < kMapRows; ++r) {
        const int block = r / 10, line = r % 10 + 1, column = block * 5;
        MapRow& row = map[std::size_t(r)];
        grid->addWidget(new QLabel(QString::number(r + 1), form1()), line, column);
        row.name = new QLineEdit(form1());
        row.type = new QLineEdit(form1());
        row.length = new QLineEdit(form1());
        row.decimals = new QLineEdit(form1());
        for (QLineEdit* shown : {row.type, row.length, row.decimals}) {
            shown->setReadOnly(true);
            shown->setFocusPolicy(Qt::NoFocus);
            shown->setMaximumWidth(48);
        }
        row.name->setMaxLength(10);
        grid->addWidget(row.name, line, column + 1);
        grid->addWidget(row.type, line, column + 2);
        grid->addWidget(row.length, line, column + 3);
        grid->addWidget(row.decimals, line, column + 4);
        if (r > 0) row.name->installEventFilter(new NameCheck(*this, r));
    }
    // Row 1: the key field, fixed.
    if (!structure_.empty()) {
        const ImportField& key = structure_.front();
        map[0].name->setText(QString::fromStdString(key.field.name));
        map[0].type->setText(QString(QLatin1Char(key.type)));
        map[0].length->setText(QString::number(key.length));
        map[0].decimals->setText(QString::number(key.decimals));
    }
    map[0].name->setReadOnly(true);
    map[0].name->setFocusPolicy(Qt::NoFocus);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    Importbtn = new framework::scmdbtn(form1(), QStringLiteral("Importbtn"), QStringLiteral("匯入"));
    Closebtn = framework::pictureButton(state(), form1(), QStringLiteral("Closebtn"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCloseButton, QStringLiteral("離開"));
    connect(Importbtn, &QPushButton::clicked, this, [this] { import(); });
    connect(Closebtn, &QPushButton::clicked, this, [this] { release(); });
    buttons->addStretch();
    buttons->addWidget(Importbtn);
    buttons->addWidget(Closebtn);
    layout->addLayout(buttons);
}

bool importform::acceptName(int row) {
    MapRow& r = map[std::size_t(row)];
    const QString typed = r.name->text().trimmed();
    if (typed.isEmpty()) {
        r.type->clear();
        r.length->setText(QStringLiteral("0"));
        r.decimals->setText(QStringLiteral("0"));
        return true;
    }
    const ImportField* f = findImportField(structure_, typed.toStdString());
    if (!f) {
        messages().msgbox(target_.noSuchField);
        return false;
    }
    r.type->setText(QString(QLatin1Char(f->type)));
    r.length->setText(QString::number(f->length));
    r.decimals->setText(QString::number(f->decimals));
    return true;
}

std::optional<QString> chooseImportFile(framework::stdforms& form, const QString& caption) {
    const auto* dialogs = form.environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return std::nullopt;
    ui::FileRequest request;
    request.caption = caption;
    request.nameLabel = QStringLiteral("請選擇欲匯入之資料檔");
    request.acceptLabel = QStringLiteral("開啟");
    return dialogs->files->openFile(request);
}

void importform::browse() {
    if (auto chosen = chooseImportFile(*this, target_.caption)) Getkey1->Text1->setText(*chosen);
}

bool importform::import() {
    const QString path = Getkey1->Text1->text().trimmed();
    const auto kind = office::ImportKind(std::clamp(Opkey1->value(), 1, 3));
    if (!importKindMatches(path.toStdString(), kind)) {
        messages().msgbox(QStringLiteral("S所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入"));
        return false;
    }
    std::vector<std::string> names;
    for (const MapRow& r : map) names.push_back(r.name->text().toStdString());
    const ColumnList list = buildColumnList(names, structure_);
    if (list.duplicate) {
        messages().msgbox(QStringLiteral("S 欄位建立已有重複，請檢查") + QString::fromStdString(*list.duplicate));
        return false;
    }
    // The file is read in one pass and written in one transaction; the status window shows
    // how far each has come, and Esc stops either with nothing written.
    ui::ImportProgress progress(environment().ui.status);
    const auto stopped = [&] {
        progress.clear();
        messages().msgbox(ui::ImportProgress::stoppedMessage());
        return false;
    };
    // The path names the file only; nothing of it is run.
    office::SheetRead read;
    const ConvertedFile file = readConverted(path.toStdString(), kind, list.columns, [&](std::size_t done, std::size_t total) {
        return progress.reading(done, total);
    }, &read);
    if (read.stopped) return stopped();
    progress.clear();
    if (!read.ok()) {
        messages().msgbox(QStringLiteral("W匯入檔案無法讀取:") + path + QLatin1Char(' ') + QString::fromStdString(read.failure));
        return false;
    }
    if (!file.overflows.empty()) {
        QStringList where;
        for (const std::string& w : file.overflows) where << QString::fromStdString(w);
        messages().msgbox(QStringLiteral("W匯入資料有誤,未更新任何資料\n數值超過欄位寬度: ") + where.mid(0, 20).join(QStringLiteral("; ")));
        return false;
    }
    ImportCounts counts;
    const auto mode = Opkey2->value() == 1 ? ExistingKey::Skip : ExistingKey::Replace;
    const db::DbResult written = applyImport(session(), target_.table, list.columns, file.rows, mode, &counts,
                                             [&](long done, long total) { return progress.writing(done, total); });
    if (progress.stopped()) return stopped();
    progress.clear();
    if (!written.ok()) {
        messages().msgbox(QStringLiteral("S存檔不成功,請重存!"));
        return false;
    }
    QString report = QStringLiteral("S 更新完成\n讀入 %1 筆, 新增 %2 筆, 取代 %3 筆, 略過 %4 筆")
                         .arg(counts.read)
                         .arg(counts.appended)
                         .arg(counts.replaced)
                         .arg(counts.skipped);
    if (!read.encoding.empty()) report += QStringLiteral("\n編碼: ") + QString::fromStdString(read.encoding);
    if (file.cutValues > 0) report += QStringLiteral("\n截斷 %1 個值:\n").arg(file.cutValues) + lineList(file.rows, true);
    if (file.missingValues > 0)
        report += QStringLiteral("\n無法辨識 %1 個值(存為0或空白日期):\n").arg(file.missingValues) + lineList(file.rows, false);
    messages().msgbox(report);
    return true;
}

}  // namespace orlex::maintenance
