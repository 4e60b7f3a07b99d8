/*
 * Shows the company header texts in boxes and writes them back on confirm. Getkeys[i] belongs to
 * entry i of companyHeaderFields, whose pointer to member names the text in the shared state. The
 * state is not touched before confirm, so the cancel button only needs to release the form.
 */
#include "maintenance/forms/settitle.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/SettingsStore.h"
#include "framework/editing/LibraryPicture.h"
#include "maintenance/CompanyHeader.h"

namespace orlex::maintenance {

settitle::settitle(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("settitle"), SessionKind::Shared, int(framework::EditState::Edit)) {
    pxytype = 5;  // centred
}

void settitle::createMembers() {
    form1()->setWindowTitle(QStringLiteral("公司抬頭設定"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(form1());
    const auto& fields = companyHeaderFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto* box = new framework::getkey(*this, form1(), QStringLiteral("Getkey%1").arg(i + 1));
        box->Label1->setText(QString::fromUtf8(fields[i].caption));
        // The limit counts bytes rather than characters, so a Chinese text reaches it with fewer
        // characters than a Latin one.
        box->Text1->setByteWidth(fields[i].width);
        // Wide enough to show the whole header line, not the default dozen characters.
        const QFontMetrics metrics(box->Text1->font());
        // Measured with the box's own font as a run of nines two longer than the field: a width of
        // 40 gives room for 42 digits.
        box->Text1->setMinimumWidth(metrics.horizontalAdvance(QString(fields[i].width + 2, QLatin1Char('9'))));
        box->Text1->setText(fitToWidth(state().*fields[i].variable, fields[i].width));
        // Getkeys, like before in confirm, has nine slots and is indexed unchecked, so the field
        // list must not grow past nine.
        Getkeys[i] = box;
        layout->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("確定"), form1());
    Command1->setObjectName(QStringLiteral("Command1"));
    framework::LibraryPicture::onButton(Command1, state(), QStringLiteral("kvyes.bmp"));
    Command2 = new QPushButton(QStringLiteral("放棄"), form1());
    Command2->setObjectName(QStringLiteral("Command2"));
    framework::LibraryPicture::onButton(Command2, state(), QStringLiteral("kvno.bmp"));
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, [this] { release(); });
}

// Puts the new texts into the state first, because save writes from there, and keeps each old text
// for the way back. On failure the form stays open with what the user typed.
void settitle::confirm() {
    const auto& fields = companyHeaderFields();
    std::array<QString, 9> before;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        before[i] = state().*fields[i].variable;
        state().*fields[i].variable = fitToWidth(Getkeys[i]->Text1->text(), fields[i].width);
    }
    const core::Outcome saved = core::SettingsStore::save(state());
    if (!saved.ok()) {
        // The header in memory stays what the file still holds.
        for (std::size_t i = 0; i < fields.size(); ++i) state().*fields[i].variable = before[i];
        messages().msgbox(QStringLiteral("W系統參數檔寫入失敗: %1").arg(saved.message()));
        return;
    }
    messages().msgbox(QStringLiteral("S更新完成"));
    release();
}

}  // namespace orlex::maintenance
