// Members, chooser and actions of the adjust window.
#include "framework/adjust/AdjustWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMovie>
#include <QVBoxLayout>

#include "framework/adjust/AdjustRights.h"
#include "framework/adjust/ScriptAdjustment.h"
#include "platform/report/engine/LayoutFinder.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/script/CaseInsensitivePath.h"

namespace orlex::framework {
namespace {

QFrame* shape(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

}  // namespace

FormEnvironment AdjustWindow::sharedEnvironment(stdforms& caller) {
    FormEnvironment environment = caller.environment();
    environment.session = &caller.session();
    return environment;
}

AdjustWindow::AdjustWindow(stdforms& caller, const AdjustWindowDefinition& definition, AdjustServices services,
                           QString adjPrgname)
    : stdforms(sharedEnvironment(caller), definition.name, SessionKind::Shared, int(EditState::Edit)),
      cAdjPrgname(std::move(adjPrgname)),
      caller_(caller),
      definition_(definition),
      services_(std::move(services)) {
    psetbackcolor = 0;
    pxytype = 5;  // centred
}

void AdjustWindow::startFor(const QString& printForm) {
    start(definition_.variant == AdjustWindowDefinition::Variant::Print ? QVariantList{printForm.trimmed()}
                                                                         : QVariantList{});
}

void AdjustWindow::createMembers() {
    QWidget* form = form1();
    form->setWindowTitle(definition_.caption);
    auto* layout = new QVBoxLayout(form);

    QFrame* items = shape(form, QStringLiteral("Shape1"));
    auto* itemsLayout = new QVBoxLayout(items);
    Slabel1 = new slabel(items, QStringLiteral("調  整  項  目"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    QStringList captions;
    for (const AdjustItem& item : definition_.items) captions << item.caption;
    Opkey1 = new opkey(*this, items, QStringLiteral("Opkey1"), captions);
    for (int i = 0; i < definition_.items.size(); ++i) {
        if (!definition_.items.at(i).hidden) continue;
        Opkey1->button(i + 1)->setEnabled(false);
        Opkey1->button(i + 1)->hide();
    }
    Opkey1->setValue(definition_.firstShownItem());
    itemsLayout->addWidget(Slabel1);
    itemsLayout->addWidget(Opkey1);
    layout->addWidget(items);

    if (QWidget* chooser = buildChooser()) layout->addWidget(chooser);

    QFrame* buttons = shape(form, QStringLiteral("Shape3"));
    auto* buttonsLayout = new QHBoxLayout(buttons);
    Scmdbtn1 = new scmdbtn(buttons, QStringLiteral("Scmdbtn1"), QString());
    Scmdbtn2 = new scmdbtn(buttons, QStringLiteral("Scmdbtn2"), QString());
    pictureButton(Scmdbtn1, QStringLiteral("kvsure.bmp"), QStringLiteral("確定"));
    pictureButton(Scmdbtn2, definition_.closePicture, QStringLiteral("關閉"));
    buttonsLayout->addWidget(Scmdbtn1);
    buttonsLayout->addWidget(Scmdbtn2);
    layout->addWidget(buttons);
    connect(Scmdbtn1, &QPushButton::clicked, this, &AdjustWindow::confirm);
    connect(Scmdbtn2, &QPushButton::clicked, this, &stdforms::release);

    QFrame* picture = shape(form, QStringLiteral("Shape4"));
    auto* pictureLayout = new QVBoxLayout(picture);
    Image1 = new QLabel(picture);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QString animation = state().workPath(QStringLiteral("jpg/kvwork.gif"));
    if (QFile::exists(animation)) {
        auto* movie = new QMovie(animation, {}, Image1);
        Image1->setMovie(movie);
        movie->start();
    }
    pictureLayout->addWidget(Image1, 0, Qt::AlignCenter);
    layout->addWidget(picture);
}

QWidget* AdjustWindow::buildChooser() {
    const AdjustChooser& chooser = definition_.chooser;
    if (chooser.kind == AdjustChooser::Kind::None) return nullptr;
    QFrame* frame = shape(form1(), QStringLiteral("Shape2"));
    auto* layout = new QVBoxLayout(frame);
    if (chooser.kind == AdjustChooser::Kind::CheckBox) {
        Chkbox1 = new chkbox(*this, frame, QStringLiteral("Chkbox1"), chooser.captions.value(0));
        Chkbox1->setChecked(false);
        layout->addWidget(Chkbox1);
        return frame;
    }
    if (!chooser.label.isEmpty()) layout->addWidget(new slabel(frame, chooser.label));
    Opkey2 = new opkey(*this, frame, QStringLiteral("Opkey2"), chooser.captions);
    layout->addWidget(Opkey2);
    for (const QString& note : chooser.notes) layout->addWidget(new slabel(frame, note));
    return frame;
}

void AdjustWindow::pictureButton(scmdbtn* button, const QString& picture, const QString& fallback) {
    const QString path = state().workPath(QStringLiteral("jpg/") + picture);
    button->setToolTip(fallback);
    button->setAccessibleName(fallback);
    // Without its picture the button would be blank; its text stands in.
    if (QFile::exists(path)) button->setIcon(QIcon(path));
    else button->setText(fallback);
}

void AdjustWindow::initFormSet(const QVariantList& arguments) {
    stdforms::initFormSet({});
    if (definition_.variant == AdjustWindowDefinition::Variant::Print) pfuture2 = arguments.value(0).toString().trimmed();
}

const AdjustItem* AdjustWindow::chosenItem() const {
    const int chosen = Opkey1 ? Opkey1->value() : 0;
    if (chosen < 1 || chosen > definition_.items.size()) return nullptr;
    const AdjustItem& item = definition_.items.at(chosen - 1);
    return item.hidden ? nullptr : &item;
}

int AdjustWindow::chooserState() const {
    if (Chkbox1) return Chkbox1->isChecked() ? 1 : 0;
    if (Opkey2) return Opkey2->value() == 2 ? 1 : 0;
    return 0;
}

QString AdjustWindow::layoutPath() const {
    const QString found = script::CaseInsensitivePath::resolve(state().workdir, QStringLiteral("rpt"));
    const QString folder = found.isEmpty() ? QDir(state().workdir).filePath(QStringLiteral("rpt")) : found;
    const QString file = definition_.layoutFor(chooserState()) +
                         (definition_.labelLayouts ? report::LayoutFinder::labelExtension
                                                   : report::LayoutFinder::reportExtension);
    const QString existing = report::LayoutFinder({folder}).find(file);
    return existing.isEmpty() ? QDir(folder).filePath(file.toLower()) : existing;
}

QString AdjustWindow::screenScriptName(const AdjustItem& item) const {
    if (!item.script.isEmpty()) return item.script;
    if (definition_.variant == AdjustWindowDefinition::Variant::Generic) {
        return cAdjPrgname.trimmed().isEmpty() ? QStringLiteral("Scr_") + caller_.formSetName().trimmed()
                                               : cAdjPrgname.trimmed();
    }
    return pscrprg.trimmed().isEmpty() ? formSetName().trimmed() : pscrprg.trimmed();
}

QString AdjustWindow::exportScriptName() const { return QStringLiteral("ex_") + pfuture2.toString().trimmed(); }

void AdjustWindow::confirm() {
    if (!AdjustRights::permits(caller_)) {
        messages().msgbox(AdjustRights::kRefusal);
        return;
    }
    const AdjustItem* item = chosenItem();
    if (!item) return;
    ScriptAdjustment adjustment(messages(), services_, state().workdir);
    switch (item->action) {
    case AdjustAction::Report: editLayout(); break;
    case AdjustAction::Screen: adjustment.editAndCompile(screenScriptName(*item), ScriptAdjustment::Kind::Screen); break;
    case AdjustAction::Export: adjustment.editAndCompile(exportScriptName(), ScriptAdjustment::Kind::Export); break;
    }
}

void AdjustWindow::editLayout() {
    if (!services_.editor) return;
    const QString path = layoutPath();
    // A layout that does not exist yet starts empty; its folder must be there for the save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    script::LayoutEditorHooks hooks;
    hooks.validate = [path](const QString& text) {
        report::Layout layout;
        const report::ReportResult read = report::LayoutReader::readXml(text.toUtf8(), layout, path);
        return read ? QString() : read.message;
    };
    services_.editor->editLayout(path, hooks);
}

}  // namespace orlex::framework
