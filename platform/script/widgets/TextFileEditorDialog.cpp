// Modal editor window of a script or layout file.
#include "platform/script/widgets/TextFileEditorDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/script/widgets/CodeEditor.h"
#include "platform/ui/MessageService.h"

namespace orlex::script {

// Loads a UTF-8 text file into an editor, writes it back and guards the closing of the window. The
// constructor loads last, because load() needs the editor and the status label in place. The
// document's modified flag ties the steps together: load() and save() clear it, and done() asks
// about saving while it is set.
TextFileEditorDialog::TextFileEditorDialog(const QString& path, const QString& title, ui::MessageService* messages,
                                           QWidget* parent)
    : QDialog(parent), path_(path), messages_(messages), editor_(new CodeEditor(this)), actions_(new QHBoxLayout),
      status_(new QLabel(this)) {
    setWindowTitle(title + QStringLiteral(" - ") + QFileInfo(path).fileName());
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 640);

    auto* saveButton = new QPushButton(QStringLiteral("存檔(&S)"), this);
    auto* closeButton = new QPushButton(QStringLiteral("關閉(&X)"), this);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    new QShortcut(QKeySequence::Save, this, [this] { save(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    // This row is still empty here. Derived constructors fill it later, and their buttons still
    // land between save and close.
    buttons->addLayout(actions_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    load();
}

void TextFileEditorDialog::load() {
    QFile file(path_);
    if (!file.exists()) {
        setStatus(QStringLiteral("新檔案: %1").arg(path_));
    } else if (file.open(QIODevice::ReadOnly)) {
        editor_->setPlainText(QString::fromUtf8(file.readAll()));
        setStatus(path_);
    } else {
        fileError_ = file.errorString();
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
        // taken for a placeholder.
        setStatus(QStringLiteral("無法讀取 %1: %2").arg(path_, fileError_));
    }
    editor_->document()->setModified(false);
}

bool TextFileEditorDialog::save() {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves the old content in place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(editor_->toPlainText().toUtf8()) < 0 || !file.commit()) {
        fileError_ = file.errorString();
        setStatus(QStringLiteral("無法存檔 %1: %2").arg(path_, fileError_));
        return false;
    }
    fileError_.clear();
    // Stays true once set: a later failed save sets fileError_ but does not take this back.
    saved_ = true;
    editor_->document()->setModified(false);
    setStatus(QStringLiteral("已存檔: %1").arg(path_));
    return true;
}

QString TextFileEditorDialog::statusText() const { return status_->text(); }

void TextFileEditorDialog::setStatus(const QString& text) { status_->setText(text); }

void TextFileEditorDialog::done(int result) {
    if (editor_->document()->isModified() && messages_) {
        ui::MessageRequest request;
        request.kind = QLatin1Char('Y');
        request.title = QStringLiteral("訊息視窗");
        request.text = QStringLiteral("檔案已修改,是否存檔?");
        request.icon = ui::MessageIcon::Question;
        request.buttons = {ui::MessageButton::Yes, ui::MessageButton::No, ui::MessageButton::Cancel};
        // Escape counts as Cancel, so dismissing the question neither saves nor drops the text.
        request.escapeAnswer = int(ui::MessageButton::Cancel);
        const int answer = messages_->ask(request);
        if (answer == int(ui::MessageButton::Cancel)) return;
        // Returning before QDialog::done() keeps the window open. A failed save ends here too, so
        // the text is still in the editor and the reason on the status line.
        if (answer == int(ui::MessageButton::Yes) && !save()) return;
    }
    QDialog::done(result);
}

}  // namespace orlex::script
