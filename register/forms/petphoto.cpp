// The photo viewer's frame, fittings, turns and file name.
#include "register/forms/petphoto.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text/Big5.h"
#include "platform/ui/forms/DialogServices.h"
#include "register/forms/PhotoTransform.h"

namespace orlex::assets {

namespace {
// createMembers fixes the picture label to this size and display reads the size back from the
// label, so these two numbers set both the cropping limit and the scaling target.
constexpr int kFrameWidth = 640, kFrameHeight = 480;
}

petphoto::petphoto(const framework::FormEnvironment& environment, const QString& source, const QString& path, int state)
    : stdforms(environment, QStringLiteral("petphoto"), SessionKind::Shared, state), source_(source), path_(path) {}

// The first display needs the name box, fitting group and spinner that createMembers makes, so it
// follows start. It precedes exec so that the picture is already drawn when the window opens.
void petphoto::run() {
    start();
    display();
    exec();
}

void petphoto::createMembers() {
    form1()->setWindowTitle(QStringLiteral("圖片放大檢視視窗"));
    auto* layout = new QVBoxLayout(form1());
    Image1 = new QLabel(form1());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kFrameWidth, kFrameHeight);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);

    auto* nameRow = new QHBoxLayout;
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("照片檔名"));
    Getkey1->Text1->setSource(source_);
    Getkey1->Text1->setText(path_);
    // Sends the box's events through eventFilter below; without it a double click on the name
    // would not browse.
    Getkey1->Text1->installEventFilter(this);
    Getkey1->Text1->afterAccept = [this] { display(); };
    Scmdbtn1 = new framework::scmdbtn(form1(), QStringLiteral("Scmdbtn1"), QStringLiteral("瀏灠"));
    Scmdbtn1->setToolTip(QStringLiteral("可開啟檔案管理視窗,選入檔案名稱"));
    // Disabled outside the entry states. choosePhoto repeats the test, because a double click on
    // the name box reaches browse without this button.
    Scmdbtn1->setEnabled(framework::EditStateMachine::isEntry(pCondflag()));
    connect(Scmdbtn1, &QPushButton::clicked, this, &petphoto::browse);
    nameRow->addWidget(Getkey1, 1);
    nameRow->addWidget(Scmdbtn1);
    layout->addLayout(nameRow);

    auto* controls = new QHBoxLayout;
    Fitting = new QButtonGroup(form1());
    const char* captions[] = {"實際", "裁切", "填滿"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[i]), form1());
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The ids run from 1, and display switches on them, so the order of the captions decides
        // which fitting each one gives.
        Fitting->addButton(option, i + 1);
        controls->addWidget(option);
    }
    Fitting->button(2)->setChecked(true);
    connect(Fitting, &QButtonGroup::idClicked, this, [this] { display(); });
    controls->addSpacing(20);
    controls->addWidget(new QLabel(QStringLiteral("翻轉"), form1()));
    Spinner1 = new QSpinBox(form1());
    Spinner1->setObjectName(QStringLiteral("Spinner1"));
    Spinner1->setRange(0, kLastRotateFlip);
    connect(Spinner1, &QSpinBox::valueChanged, this, [this] { display(); });
    controls->addWidget(Spinner1);
    controls->addStretch();
    Showbtn = new QPushButton(QStringLiteral("顯示"), form1());
    Showbtn->setObjectName(QStringLiteral("Showbtn"));
    connect(Showbtn, &QPushButton::clicked, this, &petphoto::display);
    Exitbtn = new QPushButton(QStringLiteral("離開"), form1());
    Exitbtn->setObjectName(QStringLiteral("Exitbtn"));
    connect(Exitbtn, &QPushButton::clicked, this, [this] {
        // Accepts the name before the window goes, so that text typed but not yet left is taken as
        // well.
        Getkey1->Text1->acceptField();
        release();
    });
    controls->addWidget(Showbtn);
    controls->addWidget(Exitbtn);
    layout->addLayout(controls);
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
}

// Reads the file again on each call and applies the current turn to that fresh image, so turns
// replace one another and do not add up.
void petphoto::display() {
    const QString path = Getkey1->Text1->text().trimmed();
    // Clearing comes first, so a blank name leaves an empty frame and not the previous picture.
    Image1->clear();
    if (path.isEmpty()) return;
    QImageReader reader(path);
    const QImage loaded = reader.read();
    if (loaded.isNull()) {
        Image1->setText(path + QLatin1Char('\n') + QStringLiteral("無法顯示圖片"));
        return;
    }
    // The turn comes before the fitting because odd values swap width and height. An 800x600
    // picture under turn 1 becomes 600x800 and is then scaled to 360x480 to stay within the
    // 640x480 frame.
    const QImage turned = rotateFlip(loaded, Spinner1->value());
    const QSize frame = Image1->size();
    QImage shown;
    switch (Fitting->checkedId()) {
    // Cuts from the upper left corner without scaling: 1000x300 gives 640x300. The minimum keeps a
    // small picture at its own size, since copying past its edges would add blank pixels.
    case 1: shown = turned.copy(0, 0, std::min(turned.width(), frame.width()), std::min(turned.height(), frame.height())); break;
    case 3: shown = turned.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); break;
    default: shown = turned.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation); break;
    }
    Image1->setAlignment(Fitting->checkedId() == 1 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(shown));
}

std::optional<QString> choosePhoto(framework::stdforms& form, const db::FieldDef* field) {
    if (!framework::EditStateMachine::isEntry(form.pCondflag())) return std::nullopt;
    const auto* dialogs = form.environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return std::nullopt;
    const QString chosen = dialogs->files->openFile(QStringLiteral("請選一張圖形檔:"), QStringLiteral("JPG (*.jpg *.jpeg)"));
    if (chosen.isEmpty()) return std::nullopt;
    // Measures the encoded path with big5Width and not its character count. A path exactly as wide
    // as the field passes, and a null field skips the check.
    if (field && text::big5Width(chosen.toStdString()) > field->width) {
        form.messages().msgbox(QStringLiteral("S照片檔名超過%1個字元,無法存入:").arg(field->width) + chosen);
        return std::nullopt;
    }
    return chosen;
}

void petphoto::browse() {
    const std::optional<QString> chosen = choosePhoto(*this, Getkey1->Text1->binding().field());
    if (!chosen) return;
    // Setting the text is followed by acceptField so that the choice is taken as an entry in the
    // bound box, and only then is the new picture drawn.
    Getkey1->Text1->setText(*chosen);
    Getkey1->Text1->acceptField();
    display();
}

bool petphoto::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the name box picks a file the same way as the browse button.
    if (watched == Getkey1->Text1 && event->type() == QEvent::MouseButtonDblClick) {
        browse();
        // Consumes the double click, so the box does not also select a word.
        return true;
    }
    return stdforms::eventFilter(watched, event);
}

}  // namespace orlex::assets
