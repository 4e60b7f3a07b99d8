// The import window's controls, its file checks and the sample file.
#include "reference/forms/asnoin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/PictureButton.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/FileDialogService.h"
#include "platform/ui/forms/ImportProgress.h"
#include "platform/text/TextDecode.h"
#include "reference/Classifications.h"

namespace orlex::reference {

namespace {

QString lineList(const std::vector<int>& lines) {
    QStringList out;
    for (int n : lines) out << QString::number(n);
    return out.join(QLatin1Char(','));
}

}  // namespace

asnoin::asnoin(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("asnoin"), SessionKind::Shared, int(framework::EditState::Edit)) {}

// The window lives on the stack and is gone when run returns, so nothing may keep a pointer to it
// or to its controls.
void asnoin::run(const framework::FormEnvironment& environment) {
    asnoin window(environment);
    window.start();
    window.exec();
}

// The temporary folder of the settings (the working folder's "temp" when none is set).
QString asnoin::samplePath() const { return QDir::cleanPath(state().resolvedTempPath() + QStringLiteral("asno.csv")); }

void asnoin::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資料匯入"));
    auto* layout = new QVBoxLayout(form1());
    auto* grid = new QGridLayout;
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("匯入檔案路徑"));
    // The sample file's path is offered as the import path, so a file written by writeSample and
    // then filled in can be imported without browsing.
    Getkey1->Text1->setText(samplePath());
    Getkey1->Text1->setMinimumWidth(360);
    Browsebtn = new framework::scmdbtn(form1(), QStringLiteral("Browsebtn"), QStringLiteral("瀏覽"));
    connect(Browsebtn, &QPushButton::clicked, this, &asnoin::browse);
    grid->addWidget(Getkey1, 0, 0);
    grid->addWidget(Browsebtn, 0, 1);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new framework::slabel(form1(), QStringLiteral("匯入方式")));
    Opkey1 = new framework::opkey(*this, form1(), QStringLiteral("Opkey1"),
                                  {QStringLiteral("取代"), QStringLiteral("忽略"), QStringLiteral("重匯")});
    // The first choice is preselected. import turns this value into an ImportMode, so the order of
    // the labels has to match that of the modes.
    Opkey1->setValue(1);
    modeRow->addWidget(Opkey1);
    modeRow->addStretch();
    grid->addLayout(modeRow, 1, 0);
    layout->addLayout(grid);
    Note1 = new framework::slabel(form1(), QStringLiteral("※請注意匯入格式須為CSV"));
    layout->addWidget(Note1);
    auto* buttons = new QHBoxLayout;
    Importbtn = new framework::scmdbtn(form1(), QStringLiteral("Importbtn"), QStringLiteral("匯入"));
    Samplebtn = new framework::scmdbtn(form1(), QStringLiteral("Samplebtn"), QStringLiteral("範例檔"));
    Cancelbtn = framework::pictureButton(state(), form1(), QStringLiteral("Cancelbtn"), QStringLiteral("kvquit.bmp"),
                                         QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
    // A true result closes the window. After a refused or stopped import it stays open with the
    // path and the mode as they were, for another try.
    connect(Importbtn, &QPushButton::clicked, this, [this] {
        if (import()) release();
    });
    connect(Samplebtn, &QPushButton::clicked, this, &asnoin::writeSample);
    connect(Cancelbtn, &QPushButton::clicked, this, [this] { release(); });
    buttons->addStretch();
    for (QPushButton* b : {Importbtn, Samplebtn, Cancelbtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
}

void asnoin::browse() {
    const auto* dialogs = environment().ui.dialogs;
    // Without a file dialog service the button does nothing; the path can still be typed.
    if (!dialogs || !dialogs->files) return;
    ui::FileRequest request;
    request.caption = QStringLiteral("資料匯入");
    request.nameLabel = QStringLiteral("請選擇欲匯入之資料檔");
    request.acceptLabel = QStringLiteral("開啟");
    Getkey1->Text1->setText(dialogs->files->openFile(request));
}

bool asnoin::import() {
    const QString path = Getkey1->Text1->text().trimmed();
    // The name, the opening, the reading and the contents are checked in turn, and a failure in
    // any of them returns false before the table is written to.
    if (!isCsvPath(path.toStdString())) {
        messages().msgbox(QStringLiteral("S所選擇匯入的檔案非CSV格式,無法匯入!"));
        return false;
    }
    // The path names the file only; nothing of it is run.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages().msgbox(QStringLiteral("W檔案無法讀取:") + path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll hands back the bytes it got even when reading breaks off, so the error state is
    // tested too; otherwise a cut file would be imported as if it were whole.
    if (file.error() != QFileDevice::NoError) {
        messages().msgbox(QStringLiteral("W檔案無法讀取:") + path);
        return false;
    }
    // Read in one pass and written in one transaction, with how far each has come in the
    // status window; Esc stops either with nothing written.
    ui::ImportProgress progress(environment().ui.status);
    const auto stopped = [&] {
        progress.clear();
        messages().msgbox(ui::ImportProgress::stoppedMessage());
        return false;
    };
    // The string view points into bytes, which has to live until the decoding is done. The
    // callback hands the answer of progress.reading to the reader, which is how Esc reaches it.
    const ImportFile read = readImportFile(text::decodeUtf8OrBig5(std::string_view(bytes.constData(), std::size_t(bytes.size()))).text,
                                           [&](std::size_t done, std::size_t total) { return progress.reading(done, total); });
    // Tested before ok(), so that a stopped read is reported as stopped and not as a file with
    // errors.
    if (read.stopped) return stopped();
    progress.clear();
    if (!read.ok()) {
        QStringList problems;
        if (!read.blankCodes.empty()) problems << QStringLiteral("分類代號空白:第") + lineList(read.blankCodes) + QStringLiteral("行");
        if (!read.repeatedCodes.empty())
            problems << QStringLiteral("分類代號重覆:第") + lineList(read.repeatedCodes) + QStringLiteral("行");
        if (!read.badLives.empty()) problems << QStringLiteral("耐用年限有誤:第") + lineList(read.badLives) + QStringLiteral("行");
        messages().msgbox(QStringLiteral("S檔案內容有誤,無法匯入!\n") + problems.join(QLatin1Char('\n')));
        return false;
    }
    // The stored codes are looked up in one pass; the status names the last code.
    if (!read.rows.empty()) messages().msgbox(QStringLiteral("C") + QString::fromStdString(read.rows.back().asfixno));
    // The value is held to 1..3 before the cast, so 0 would become 1 and 5 would become 3, and no
    // other number reaches ImportMode.
    const int mode = std::clamp(Opkey1->value(), 1, 3);
    const db::DbResult written = importClassifications(session(), ImportMode(mode), read.rows,
                                                       [&](long done, long total) { return progress.writing(done, total); });
    // Asked before written.ok(), so that the user's stop is not reported as a failed save.
    if (progress.stopped()) return stopped();
    progress.clear();
    if (!written.ok()) {
        messages().msgbox(QStringLiteral("S存檔不成功,請重存!"));
        return true;
    }
    messages().msgbox(QStringLiteral("S 匯入完成"));
    return true;
}

void asnoin::writeSample() {
    const QString path = samplePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncate replaces whatever a file at this path held, also one the user has filled in.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArray::fromStdString(sampleImportHeader())) < 0) {
        messages().msgbox(QStringLiteral("W檔案無法讀取:") + path);
        return;
    }
    file.close();
    messages().msgbox(QStringLiteral("S 範例檔存放路徑") + path + QLatin1Char(' '));
}

}  // namespace orlex::reference
