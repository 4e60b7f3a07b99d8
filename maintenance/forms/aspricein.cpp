// The amortisation import window.
#include "maintenance/forms/aspricein.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/PictureButton.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"
#include "maintenance/AmortisationImport.h"
#include "maintenance/forms/importform.h"
#include "platform/ui/forms/ImportProgress.h"

namespace orlex::maintenance {

// Collects two file paths and a mode for existing plans, and hands them to the amortisation
// importer as one request. The controls are built once, the browse buttons only fill the path
// boxes, and nothing is read until the import button is pressed. The importer reports back through
// progress callbacks and a result, whose outcome is shown as a message while the window stays
// open.
aspricein::aspricein(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("aspricein"), SessionKind::Private, int(framework::EditState::Edit)) {}

void aspricein::createMembers() {
    form1()->setWindowTitle(QStringLiteral("攤提資料轉入"));
    auto* layout = new QVBoxLayout(form1());
    auto* grid = new QGridLayout;
    // Takes the member pointers by reference and fills them in. The click handler refers to the
    // member itself, not to a local of this lambda, so it stays valid after the row is built.
    const auto pathRow = [&](int row, const char* name, const QString& label, const QString& start,
                             framework::getkey*& box, QPushButton*& browse) {
        box = new framework::getkey(*this, form1(), QString::fromLatin1(name));
        box->Label1->setText(label);
        box->Text1->setByteWidth(50);
        // Room for about three quarters of 50 capital Ms, as most letters are narrower than that.
        box->Text1->setMinimumWidth(box->Text1->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('M'))) * 3 / 4);
        box->Text1->setText(start);
        grid->addWidget(box, row, 0);
        browse = new framework::scmdbtn(form1(), QString::fromLatin1(name) + QStringLiteral("Browse"), QStringLiteral("瀏覽"));
        grid->addWidget(browse, row, 1);
        connect(browse, &QPushButton::clicked, this, [this, &box] { this->browse(*box); });
    };
    pathRow(0, "Planpath", QStringLiteral("攤提主檔匯入檔案路徑"), QStringLiteral("C:\\TEMP\\asprice.csv"), Planpath, Planbrowse);
    pathRow(1, "Itempath", QStringLiteral("攤提明細匯入檔案路徑"), QStringLiteral("C:\\TEMP\\aspitem.csv"), Itempath, Itembrowse);
    auto* mode = new QHBoxLayout;
    mode->addWidget(new framework::slabel(form1(), QStringLiteral("重新更新方式")));
    Opkey1 = new framework::opkey(*this, form1(), QStringLiteral("Opkey1"), {QStringLiteral("忽略"), QStringLiteral("取代")});
    // Starts on the second choice, 取代, so an import replaces existing plans unless the user
    // changes it.
    Opkey1->setValue(2);
    mode->addWidget(Opkey1);
    mode->addStretch();
    grid->addLayout(mode, 2, 0, 1, 2);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    Helpbtn = new framework::scmdbtn(form1(), QStringLiteral("Helpbtn"), QStringLiteral("匯入說明"));
    Importbtn = new framework::scmdbtn(form1(), QStringLiteral("Importbtn"), QStringLiteral("匯入"));
    Closebtn = framework::pictureButton(state(), form1(), QStringLiteral("Closebtn"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCloseButton, QStringLiteral("離開"));
    connect(Helpbtn, &QPushButton::clicked, this, [this] { framework::openDialog(*this, QStringLiteral("aspindoc")); });
    connect(Importbtn, &QPushButton::clicked, this, [this] { import(); });
    connect(Closebtn, &QPushButton::clicked, this, [this] { release(); });
    buttons->addStretch();
    buttons->addWidget(Helpbtn);
    buttons->addWidget(Importbtn);
    buttons->addWidget(Closebtn);
    layout->addLayout(buttons);
}

void aspricein::browse(framework::getkey& box) {
    // When no file is chosen the path already in the box stays.
    if (auto chosen = chooseImportFile(*this, QStringLiteral("攤提資料轉入"))) box.Text1->setText(*chosen);
}

bool aspricein::import() {
    AmortisationRequest request;
    request.method = state().getmark(202, 1).toStdString();
    // The paths name the files only; nothing of them is run.
    request.planPath = Planpath->Text1->text().trimmed().toStdString();
    request.schedulePath = Itempath->Text1->text().trimmed().toStdString();
    // Only the value 1, 忽略, skips existing keys; whatever else the control returns counts as
    // replace.
    request.mode = Opkey1->value() == 1 ? ExistingKey::Skip : ExistingKey::Replace;
    // Both files are read and the rows written with how far each has come in the status
    // window; Esc stops the run with nothing written.
    ui::ImportProgress progress(environment().ui.status);
    // Both callbacks hold the local progress object by reference and pass its answer back to the
    // importer, so the request must not be used after this method returns.
    request.reading = [&](std::size_t done, std::size_t total) { return progress.reading(done, total); };
    request.writing = [&](long done, long total) { return progress.writing(done, total); };
    const AmortisationResult result = importAmortisation(session(), request);
    // Cleared before the message comes up, so no old progress stands behind it.
    progress.clear();
    messages().msgbox(result.status == AmortisationResult::Status::Stopped ? ui::ImportProgress::stoppedMessage()
                                                                          : QString::fromStdString(result.message));
    // A stopped run and a failed one both give false; the message is what tells them apart.
    return result.status == AmortisationResult::Status::Done;
}

}  // namespace orlex::maintenance
