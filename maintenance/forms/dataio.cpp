// The data transfer hub.
#include "maintenance/forms/dataio.h"

#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/PictureButton.h"
#include "framework/scmdbtn.h"
#include "maintenance/CounterRebuild.h"

namespace orlex::maintenance {

dataio::dataio(const framework::FormEnvironment& environment) : stdforms(environment, QStringLiteral("dataio")) {}

void dataio::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資料傳輸處理系統"));
    auto* layout = new QVBoxLayout(form1());
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new framework::scmdbtn(form1(), QString::fromLatin1(name), caption);
        b->setMinimumWidth(220);
        layout->addWidget(b);
        return b;
    };
    Assetbtn = button("Assetbtn", QStringLiteral("資產資料轉入"));
    Supbtn = button("Supbtn", QStringLiteral("廠商資料轉入"));
    Pricebtn = button("Pricebtn", QStringLiteral("攤提資料轉入"));
    Numberbtn = button("Numberbtn", QStringLiteral("資產編號轉入"));
    Closebtn = framework::pictureButton(state(), form1(), QStringLiteral("Closebtn"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCloseButton, QStringLiteral("離開"));
    layout->addWidget(Closebtn, 0, Qt::AlignRight);
    connect(Assetbtn, &QPushButton::clicked, this, [this] { framework::openDialog(*this, QStringLiteral("assetin")); });
    connect(Supbtn, &QPushButton::clicked, this, [this] { framework::openDialog(*this, QStringLiteral("supin")); });
    connect(Pricebtn, &QPushButton::clicked, this, [this] { framework::openDialog(*this, QStringLiteral("aspricein")); });
    connect(Numberbtn, &QPushButton::clicked, this, &dataio::rebuildNumbers);
    connect(Closebtn, &QPushButton::clicked, this, [this] { release(); });
}

void dataio::rebuildNumbers() {
    int mode = state().getmark(300, 1).trimmed().toInt();
    if (mode < 0 || mode > 7) mode = 0;
    const RebuildResult r = rebuildCounters(session(), mode, state().getmark(301, 1).toStdString());
    messages().msgbox(QString::fromStdString(r.message));
}

}  // namespace orlex::maintenance
