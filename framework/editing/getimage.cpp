// Picture field.
#include "framework/editing/getimage.h"

#include <QHBoxLayout>
#include <QPixmap>

#include "framework/stdforms.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::framework {

// Keeps the text box as the one source of the picture's path: browse() writes it there, and
// showPicture() reads it back, trims it and loads the file. The button follows the form's
// stateChanged signal, and applyState also runs once during construction, so the button is right
// before the first signal comes.
getimage::getimage(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    Getkey1 = new getkey(form, this);
    Getkey1->Label1->setText(form.english() ? QStringLiteral("ImagePath") : QStringLiteral("照片檔名"));
    // Forty blanks still count as no path, because showPicture() trims the text before testing it.
    Getkey1->Text1->setText(QString(40, QLatin1Char(' ')));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setEnabled(false);
    Image1->setMinimumSize(80, 60);
    Scmdbtn1 = new scmdbtn(this, QStringLiteral("Scmdbtn1"), QString());
    layout->addWidget(Getkey1);
    layout->addWidget(Image1);
    layout->addWidget(Scmdbtn1);
    const auto applyState = [this] { Scmdbtn1->setEnabled(EditStateMachine::isEntry(form_.pCondflag())); };
    connect(&form, &stdforms::stateChanged, this, applyState);
    applyState();
    connect(Scmdbtn1, &QPushButton::clicked, this, [this] { browse(); });
    showPicture();
}

void getimage::showPicture() {
    const QString path = Getkey1->Text1->text().trimmed();
    Image1->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

void getimage::browse() {
    if (!EditStateMachine::isEntry(form_.pCondflag())) return;
    const auto* dialogs = form_.environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return;
    const QString chosen = dialogs->files->openFile(QStringLiteral("請選一張圖形檔:"), QStringLiteral("JPG (*.jpg *.jpeg)"));
    if (!chosen.isEmpty()) {
        Getkey1->Text1->setText(chosen);
        Getkey1->Text1->acceptField();
        showPicture();
    }
    // This also runs after a cancelled dialog. The picture is loaded again afterwards, so it
    // matches whatever the box holds once the refresh is done.
    form_.refresh();
    showPicture();
}

}  // namespace orlex::framework
