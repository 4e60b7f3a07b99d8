#include "register/forms/barcodeset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/SettingsStore.h"
#include "framework/PictureButton.h"
#include "register/BarcodeSettings.h"

namespace orlex::assets {

namespace {
const QString kString3 = QStringLiteral("3");
}

barcodeset::barcodeset(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("barcodeset"), SessionKind::Shared, int(framework::EditState::Edit)) {
    pxytype = 5;
}

void barcodeset::run(const framework::FormEnvironment& environment) {
    barcodeset form(environment);
    form.start();
    form.exec();
}

void barcodeset::createMembers() {
    form1()->setWindowTitle(QStringLiteral("條碼列印相關參數設定"));
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    const BarcodeSettings stored = readBarcodeSettings(state().marks.string(kString3));
    auto* layout = new QVBoxLayout(form1());

    auto* services = new QGroupBox(QStringLiteral("[01]服務程式"), form1());
    auto* serviceLine = new QHBoxLayout(services);
    Services = new QButtonGroup(this);
    for (int n = 0; n < int(barcodeServices().size()); ++n) {
        auto* option = new QRadioButton(QString::fromUtf16(barcodeServices()[std::size_t(n)]), services);
        option->setObjectName(QStringLiteral("Service%1").arg(n + 1));
        Services->addButton(option, n + 1);
        serviceLine->addWidget(option);
    }
    Services->button(stored.service + 1)->setChecked(true);
    layout->addWidget(services);

    auto* fields = new QGroupBox(QStringLiteral("[02]條碼內容輸出長度設定"), form1());
    auto* grid = new QGridLayout(fields);
    const QStringList headings = {QStringLiteral("欄位名稱"), QStringLiteral("欄寬"), QStringLiteral("匯出"),
                                  QStringLiteral("說   明")};
    for (int c = 0; c < headings.size(); ++c) grid->addWidget(new QLabel(headings.at(c), fields), 0, c);
    for (int n = 0; n < kBarcodeFieldCount; ++n) {
        const BarcodeField& f = barcodeFields()[std::size_t(n)];
        grid->addWidget(new QLabel(QString::fromUtf16(f.caption), fields), n + 1, 0);
        auto* width = new QLineEdit(shownWidth(stored.widths[std::size_t(n)], n == 0), fields);
        width->setObjectName(QStringLiteral("Width%1").arg(n + 1));
        width->setMaxLength(2);
        width->setMaximumWidth(48);
        grid->addWidget(width, n + 1, 1);
        Widths << width;
        auto* exported = new QCheckBox(fields);
        exported->setObjectName(QStringLiteral("Export%1").arg(n + 1));
        exported->setChecked(stored.exported[std::size_t(n)]);
        grid->addWidget(exported, n + 1, 2);
        Exports << exported;
        grid->addWidget(new QLabel(QString::fromUtf16(f.note), fields), n + 1, 3);
    }
    Defaults = new QCheckBox(QStringLiteral("預設輸出"), fields);
    Defaults->setObjectName(QStringLiteral("Defaults"));
    Defaults->setChecked(stored.defaultOutput);
    connect(Defaults, &QCheckBox::toggled, this, &barcodeset::fillDefaults);
    grid->addWidget(Defaults, kBarcodeFieldCount + 1, 0, 1, 4);
    layout->addWidget(fields);

    auto* printer = new QGroupBox(QStringLiteral("[03]條碼列印機名稱"), form1());
    auto* printerLine = new QHBoxLayout(printer);
    Printer = new QLineEdit(stored.printer, printer);
    Printer->setObjectName(QStringLiteral("Printer"));
    Printer->setMaxLength(50);
    printerLine->addWidget(Printer, 1);
    printerLine->addWidget(new QLabel(QStringLiteral("*適用機型:Godex及TSC"), printer));
    layout->addWidget(printer);

    Command1 = framework::pictureButton(state(), form1(), QStringLiteral("Command1"), QStringLiteral("kvsure.bmp"),
                                        QStyle::SP_DialogOkButton, QStringLiteral("確定"));
    Command2 = framework::pictureButton(state(), form1(), QStringLiteral("Command2"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
    connect(Command1, &QPushButton::clicked, this, &barcodeset::save);
    connect(Command2, &QPushButton::clicked, this, &barcodeset::release);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
}

void barcodeset::fillDefaults(bool ticked) {
    if (!ticked) return;
    for (int n = 0; n < kBarcodeFieldCount; ++n) {
        Widths.at(n)->setText(QString::fromLatin1(barcodeFields()[std::size_t(n)].defaultWidth));
        Exports.at(n)->setChecked(barcodeFields()[std::size_t(n)].defaultExport);
    }
}

void barcodeset::save() {
    BarcodeSettings b;
    b.service = Services->checkedId() - 1;
    b.defaultOutput = Defaults->isChecked();
    for (int n = 0; n < kBarcodeFieldCount; ++n) {
        b.widths[std::size_t(n)] = Widths.at(n)->text();
        b.exported[std::size_t(n)] = Exports.at(n)->isChecked();
    }
    b.printer = Printer->text();
    core::AppState& s = state();
    const QString before = s.marks.string(kString3);
    s.marks.setString(kString3, writeBarcodeSettings(b, before));
    const core::Outcome saved = core::SettingsStore::save(s);
    if (!saved.ok()) {
        s.marks.setString(kString3, before);
        messages().msgbox(QStringLiteral("W系統參數檔無法寫入:") + saved.message());
        return;
    }
    messages().msgbox(QStringLiteral("S系統參數更新完成,請關閉本系統,重新進入"));
    release();
}

}  // namespace orlex::assets
