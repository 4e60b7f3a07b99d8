// The stock-take import window's criteria, file box and the two fills.
#include "tracking/forms/chkinbin.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/Messages.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/FileDialogService.h"
#include "tracking/ScannerFile.h"
#include "tracking/forms/TrackingFormKit.h"

namespace orlex::tracking {

// Runs the window that replaces the lines of the stock-take slip open in the session. Both fills
// share one path: replaceAgreed asks before existing lines are lost, registerSelection gathers the
// assets that meet the criteria, and replaceLines writes them through StockTakeLines. The scanner
// fill also checks the layout and the file on the way and merges the scanned lines in. Both
// cursors, chkas_v and chkaitem_v, must be open beforehand, otherwise the fills do nothing. The
// result stays in those cursors when the window closes.
chkinbin::chkinbin(const framework::FormEnvironment& environment, const QString& keeperno)
    : stdforms(environment, QStringLiteral("chkinbin"), SessionKind::Shared, int(framework::EditState::Edit)),
      keeperno_(keeperno) {}

// The window lives on the stack for the length of exec, so nothing may keep a pointer to it
// afterwards. No result is returned: the caller has to look at the session's cursors to see what
// changed.
void chkinbin::ask(const framework::FormEnvironment& environment, const QString& keeperno) {
    chkinbin window(environment, keeperno);
    window.start();
    window.exec();
}

framework::fgetkey* chkinbin::criterion(QWidget* parent, const QString& name, const QString& caption, const QString& list,
                                        const QString& table, const QString& key) {
    auto* field = new framework::fgetkey(*this, parent, name);
    field->Label1->setText(caption);
    field->Text1->pshowform = list;
    field->Text1->pshowselect = table;
    field->Text1->pshowkey = key;
    field->Text1->pshoworder = QString();
    field->Text1->setByteWidth(10);
    // showNames writes into all three name boxes, and each box is made after its field, so no
    // criterion may be accepted before createMembers has got through them all.
    field->Text1->afterAccept = [this] { showNames(); };
    return field;
}

void chkinbin::createMembers() {
    form1()->setWindowTitle(QStringLiteral("盤點資料匯入"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* file = new QHBoxLayout;
    Filename = new framework::getkey(*this, parent, QStringLiteral("Filename"));
    Filename->Label1->setText(QStringLiteral("匯入檔案名稱"));
    Filename->Text1->setByteWidth(254);
    // The workstation's temporary folder stands where the file is looked for first.
    Filename->Text1->setText(state().resolvedTempPath());
    Browse = new framework::scmdbtn(parent, QStringLiteral("Browse"), QStringLiteral("瀏覽"));
    connect(Browse, &QPushButton::clicked, this, &chkinbin::browseFile);
    file->addWidget(Filename, 1);
    file->addWidget(Browse);
    layout->addLayout(file);

    auto* frame = new QGroupBox(QStringLiteral("匯入條件"), parent);
    auto* grid = new QGridLayout(frame);
    Deptno = criterion(frame, QStringLiteral("Deptno"), QStringLiteral("部門代號"), QStringLiteral("seekdept"), QStringLiteral("dept"),
                       QStringLiteral("deptno"));
    Deptname = shownBox(frame, 20, QStringLiteral("Deptname"));
    Kindno = criterion(frame, QStringLiteral("Kindno"), QStringLiteral("資產類別"), QStringLiteral("seekastkind"),
                       QStringLiteral("astkind"), QStringLiteral("kindno"));
    Kindname = shownBox(frame, 20, QStringLiteral("Kindname"));
    Keeperno = criterion(frame, QStringLiteral("Keeperno"), QStringLiteral("保管人代號"), QStringLiteral("seekkeeper"),
                         QStringLiteral("keeper"), QStringLiteral("keeperno"));
    // Only a starting value: criteria reads the box, not keeperno_, so a code typed over it is the
    // one that counts.
    Keeperno->Text1->setText(keeperno_.trimmed());
    Keepname = shownBox(frame, 10, QStringLiteral("Keepname"));
    Titleno = criterion(frame, QStringLiteral("Titleno"), QStringLiteral("公司代號"), QStringLiteral("seekcompany"),
                        QStringLiteral("company"), QStringLiteral("titleno"));
    OffBook = new QCheckBox(QStringLiteral("排除無帳資產"), frame);
    OffBook->setObjectName(QStringLiteral("OffBook"));
    grid->addWidget(Deptno, 0, 0);
    grid->addWidget(Deptname, 0, 1);
    grid->addWidget(Kindno, 1, 0);
    grid->addWidget(Kindname, 1, 1);
    grid->addWidget(Keeperno, 2, 0);
    grid->addWidget(Keepname, 2, 1);
    grid->addWidget(Titleno, 3, 0);
    grid->addWidget(OffBook, 4, 0);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    ScanImport = new framework::scmdbtn(parent, QStringLiteral("ScanImport"), QStringLiteral("盤點匯入"));
    RegisterFill = new framework::scmdbtn(parent, QStringLiteral("RegisterFill"), QStringLiteral("資產代入"));
    Cancel = new framework::scmdbtn(parent, QStringLiteral("Cancel"), QStringLiteral("取消"));
    connect(ScanImport, &QPushButton::clicked, this, &chkinbin::importScannerFile);
    connect(RegisterFill, &QPushButton::clicked, this, &chkinbin::fillFromRegister);
    connect(Cancel, &QPushButton::clicked, this, [this] { release(); });
    buttons->addStretch();
    buttons->addWidget(ScanImport);
    buttons->addWidget(RegisterFill);
    buttons->addWidget(Cancel);
    layout->addLayout(buttons);
    // Comes last because it needs the three name boxes made above. It also gives the custodian
    // filled in by code its name before the user has accepted any field.
    showNames();
}

// Looks up all three names whichever field was accepted, so no box is left with the name of an
// earlier code. The codes are bound as :k and never become part of the SQL text.
void chkinbin::showNames() {
    Deptname->setText(QString::fromStdString(
        lookupText(session(), "SELECT deptname FROM dept WHERE deptno = :k LIMIT 1", Deptno->Text1->text().toStdString())));
    Kindname->setText(QString::fromStdString(
        lookupText(session(), "SELECT kindname FROM astkind WHERE kindno = :k LIMIT 1", Kindno->Text1->text().toStdString())));
    Keepname->setText(QString::fromStdString(
        lookupText(session(), "SELECT keepname FROM keeper WHERE keeperno = :k LIMIT 1", Keeperno->Text1->text().toStdString())));
}

void chkinbin::browseFile() {
    const auto* dialogs = environment().ui.dialogs;
    // Without a file dialog service the button does nothing and the path in the box stays as it
    // is.
    if (!dialogs || !dialogs->files) return;
    ui::FileRequest request;
    request.caption = QStringLiteral("請選擇欲匯入之資料檔");
    request.acceptLabel = QStringLiteral("開啟");
    Filename->Text1->setText(dialogs->files->openFile(request));
}

// Takes the boxes as they stand at the moment of a fill. An empty box is handed on as an empty
// string, so registerSelection has to cope with criteria left blank.
RegisterCriteria chkinbin::criteria() const {
    RegisterCriteria c;
    c.deptno = Deptno->Text1->text().toStdString();
    c.kindno = Kindno->Text1->text().toStdString();
    c.keeperno = Keeperno->Text1->text().toStdString();
    c.titleno = Titleno->Text1->text().toStdString();
    c.excludeOffBook = OffBook->isChecked();
    return c;
}

// Built anew on each call from the cursors open at that moment, which belong to the session. Null
// when either is missing, so every caller tests the result before using it.
std::unique_ptr<StockTakeLines> chkinbin::lines() {
    db::Cursor* slips = session().cursor("chkas_v");
    db::Cursor* items = session().cursor("chkaitem_v");
    if (!slips || !items) return nullptr;
    return std::make_unique<StockTakeLines>(*slips, *items);
}

// The question is put only when anyAsset finds something to lose; otherwise the fill goes straight
// on. An answer other than yes also closes the window. Missing cursors give false too, but then
// the window stays open.
bool chkinbin::replaceAgreed() {
    auto l = lines();
    if (!l) return false;
    if (l->anyAsset() && messages().msgbox(QStringLiteral("Y此盤點單已有資料,是否刪除重新抓入")) != core::Messages::kYes) {
        release();
        return false;
    }
    return true;
}

void chkinbin::fillFromRegister() {
    if (!replaceAgreed()) return;
    // Noted before the register is queried and put back even when replaceLines refuses, so code
    // that relies on the session's current cursor goes on with the one it had.
    const std::string remembered = session().selectedAlias();
    const bool filled = replaceLines(registerSelection(session(), criteria()));
    if (!remembered.empty()) session().select(remembered);
    if (filled) release();
}

// Turns a refusal by replaceAll into a message that quotes kMostLines, so the text follows the
// limit. Both callers close the window only on true, which lets the user narrow the criteria and
// try again.
bool chkinbin::replaceLines(const std::vector<StockLine>& replaced) {
    auto l = lines();
    if (!l) return false;
    if (l->replaceAll(replaced)) return true;
    messages().msgbox(QStringLiteral("S匯入資料超過盤點單可容納的 %1 筆,請縮小匯入條件").arg(StockTakeLines::kMostLines));
    return false;
}

void chkinbin::importScannerFile() {
    if (!replaceAgreed()) return;
    const QString path = Filename->Text1->text().trimmed();
    // Upper-cased for the test only: count.txt is compared as COUNT.TXT, while path keeps its own
    // spelling for opening the file and for the message.
    if (!path.toUpper().contains(QStringLiteral(".TXT"))) {
        messages().msgbox(QStringLiteral("S所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入"));
        return;
    }
    const ScannerLayout layout = ScannerLayout::fromMarks([this](int n, int len) { return state().getmark(n, len).toStdString(); });
    // Both layout checks come before the file is opened, each with its own message. A refusal here
    // or at the file leaves the slip's lines as they were, even though the user has agreed to
    // replace them, because only replaceLines writes.
    if (!getbarchk(layout)) {
        messages().msgbox(QStringLiteral("S 參數匯入檔案格式至少要選擇一個"));
        return;
    }
    if (!layout.settingsValid()) {
        messages().msgbox(QStringLiteral("S盤點機匯入檔案格式設定有誤,請檢查"));
        return;
    }
    // On Windows a path typed with backslashes is turned into one with forward slashes before it
    // is opened.
    const ScannerFileResult file = readScannerFile(QDir::fromNativeSeparators(path).toStdString(), layout);
    if (!file.readable) {
        messages().msgbox(QStringLiteral("W匯入檔案無法讀取:") + path);
        return;
    }
    const std::string remembered = session().selectedAlias();
    db::DataSession& data = session();
    // The register selection, under the same criteria as the plain fill, is the base for the
    // merge. The callback lets mergeScans ask for an asset's book quantity by its number without
    // knowing the session.
    const auto merged = mergeScans(registerSelection(data, criteria()), file.lines, layout.eachLineCountsOne,
                                   [&data](const std::string& astno) { return bookQuantity(data, astno); });
    const bool filled = replaceLines(merged);
    if (!remembered.empty()) session().select(remembered);
    if (filled) release();
}

}  // namespace orlex::tracking
