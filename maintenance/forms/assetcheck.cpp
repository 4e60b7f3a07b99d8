#include "maintenance/forms/assetcheck.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/PictureButton.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance {

namespace {
const std::string kTable = "asset";
}

assetcheck::assetcheck(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("assetcheck"), SessionKind::Private, int(framework::EditState::New)) {
    pxytype = 5;
}

assetcheck::~assetcheck() {
    if (held_) session().locks().unlockTable(db::TableCounterStore::lockFileOf(session(), kTable), kTable);
}

bool assetcheck::run(const framework::FormEnvironment& environment) {
    assetcheck window(environment);
    window.start();
    if (!window.hold()) return false;
    window.exec();
    return true;
}

bool assetcheck::hold() {
    if (held_) return true;
    // The asset table alone: the rest of the container stays in use by the other windows
    // and workstations.
    const std::string lockFile = db::TableCounterStore::lockFileOf(session(), kTable);
    if (lockFile.empty() || session().locks().lockTable(lockFile, kTable) != db::LockResult::Acquired) {
        messages().msgbox(english() ? QStringLiteral("WFile in use(asset)") : QStringLiteral("W檔案使用中(asset)"));
        return false;
    }
    held_ = true;
    return true;
}

void assetcheck::createMembers() {
    form1()->setWindowTitle(QStringLiteral("累折資料檢核處理"));
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    if (db::Cursor* assets = session().use("asset")) assets->setOrder("assetn");
    session().use("aspitem");
    Range = new framework::pchoice_w(*this, form1(), QStringLiteral("Pchoice_w1"));
    Range->Slabel1->setText(QStringLiteral("資產編號 從"));
    for (framework::bgetkey* box : {Range->xbeginno, Range->xendno}) {
        box->pshowform = QStringLiteral("seekasset");
        box->pshowselect = QStringLiteral("asset");
        box->pshowkey = QStringLiteral("astno");
        box->pshoworder = QStringLiteral("assetn");
        box->setByteWidth(30);
    }
    Range->xbeginno->pdispvalue = 0;
    Range->xendno->pdispvalue = 2;
    Verify = new QCheckBox(QStringLiteral("複\u3000核"), form1());
    Verify->setObjectName(QStringLiteral("Verify"));
    Reindex = new QCheckBox(QStringLiteral("重置索引"), form1());
    Reindex->setObjectName(QStringLiteral("Reindex"));
    Reindex->setChecked(true);
    Okbtn = framework::pictureButton(state(), form1(), QStringLiteral("Okbtn"), QStringLiteral("kvsure.bmp"),
                                     QStyle::SP_DialogOkButton, QStringLiteral("確定"));
    Quitbtn = framework::pictureButton(state(), form1(), QStringLiteral("Quitbtn"), QStringLiteral("kvquit.bmp"),
                                       QStyle::SP_DialogCancelButton, QStringLiteral("離開"));
    connect(Okbtn, &QPushButton::clicked, this, &assetcheck::check);
    connect(Quitbtn, &QPushButton::clicked, this, &assetcheck::release);
    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Range);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(Verify);
    boxes->addWidget(Reindex);
    boxes->addStretch();
    layout->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Okbtn);
    buttons->addWidget(Quitbtn);
    layout->addLayout(buttons);
}

void assetcheck::check() {
    if (!held_ && !hold()) return;
    db::DataSession& data = session();
    if (Reindex->isChecked()) {
        if (db::Cursor* assets = data.cursor("asset")) {
            if (const db::DbResult r = assets->reindex(); !r.ok()) {
                messages().msgbox(QStringLiteral("W索引重建失敗:") + QString::fromStdString(r.message));
                return;
            }
        }
    }
    const CheckRange range{Range->xbeginno->text().toStdString(), Range->xendno->text().toStdString()};
    AccumulatedCheck checker(data);
    const auto checking = [this](const std::string& astno) {
        messages().msgbox(QStringLiteral("C資料檢核中，請稍候。資產編號：") + QString::fromStdString(astno));
    };
    const CheckOutcome done = checker.repair(range, checking);
    messages().msgbox(QStringLiteral("C"));  // the status line goes before the result shows
    if (done.result.ok() && done.selected == 0) {
        messages().msgbox(english() ? QStringLiteral("SNo data found") : QStringLiteral("S查無資料"));
        return;
    }
    if (!done.result.ok()) {
        if (db::Cursor* assets = data.cursor("asset")) assets->tableRevert();
        messages().msgbox(QStringLiteral("S存檔不成功!請重存!(0)"));
    } else if (!Verify->isChecked()) {
        messages().msgbox(QStringLiteral("S存檔完畢!"));
        release();
        return;
    }
    if (!Verify->isChecked()) return;
    const auto verifying = [this](const std::string& astno) {
        messages().msgbox(QStringLiteral("C資料復核中，請稍候資產編號：") + QString::fromStdString(astno));
    };
    db::DbResult verified;
    const long wrong = checker.mismatches(range, &verified, verifying);
    messages().msgbox(QStringLiteral("C"));
    if (!verified.ok() || wrong > 0) {
        messages().msgbox(QStringLiteral("S 累折金額有異常，請重新檢核"));
        return;
    }
    messages().msgbox(QStringLiteral("S檢核成功，無異常資料"));
    release();
}

chkall::chkall(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("chkall"), SessionKind::Shared) {
    pxytype = 5;
}

void chkall::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資料檢核處理"));
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    Checkbtn = new QPushButton(QStringLiteral("累折檢核處理"), form1());
    Checkbtn->setObjectName(QStringLiteral("Checkbtn"));
    Closebtn = framework::pictureButton(state(), form1(), QStringLiteral("Closebtn"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCloseButton, QStringLiteral("離開"));
    connect(Checkbtn, &QPushButton::clicked, this, [this] { openCheck(environment()); });
    connect(Closebtn, &QPushButton::clicked, this, &chkall::release);
    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Checkbtn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Closebtn);
    layout->addLayout(buttons);
}

}  // namespace orlex::maintenance
