/*
 * Builds a five-page form from the settings catalogue, one slot per item, and writes the values
 * back as a list in the same order. createMembers fills controls and loaded_ by catalogue index,
 * and counters and counterShown_ by counter index; the later steps find an item by that index
 * alone, so the orders must agree. Counter edits go to their table when a box is left, and once
 * more at confirm or quit. The other values wait in their controls until confirm copies them into
 * the shared state and saves it. A failed save puts the state back, but not the counters already
 * written.
 */
#include "maintenance/forms/setmark.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/SettingsStore.h"
#include "framework/chkbox.h"
#include "framework/PictureButton.h"
#include "framework/opkey.h"
#include "framework/spin.h"
#include "maintenance/CounterEdit.h"
#include "maintenance/SettingsCatalogue.h"
#include "platform/ui/forms/desktop/QtColourDialogService.h"

namespace orlex::maintenance {

namespace {

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

}  // namespace

setmark::setmark(const framework::FormEnvironment& environment, ui::ColourDialogService* colours)
    : stdforms(environment, QStringLiteral("setmark"), SessionKind::Shared, int(framework::EditState::Edit)),
      colours_(colours) {
    pxytype = 5;  // centred
}

setmark::~setmark() = default;

void setmark::createMembers() {
    form1()->setWindowTitle(QStringLiteral("系統參數設定處理"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // The title bar offers no close button; Command1 and Command2 both write pending counter edits
    // before they release the form.
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // colours_ only borrows its service, so one passed in must outlive the form. With none given,
    // ownColours_ keeps the form's own alive and colours_ points into it.
    if (!colours_) {
        ownColours_ = std::make_unique<ui::QtColourDialogService>(form1());
        colours_ = ownColours_.get();
    }
    auto* layout = new QVBoxLayout(form1());
    Pageframe1 = new framework::stdpage(*this, form1(), QStringLiteral("Pageframe1"),
                                        {QStringLiteral("系統設定(一)"), QStringLiteral("單號設定"), QStringLiteral("盤點匯入"),
                                         QStringLiteral("自定欄位"), QStringLiteral("轉帳設定")});
    layout->addWidget(Pageframe1);

    std::vector<QGridLayout*> grids;
    // Catalogue pages count from 1 and these grids from 0, hence the page - 1 below.
    for (int p = 0; p < 5; ++p) grids.push_back(new QGridLayout(Pageframe1->widget(p)));
    QGridLayout* page2 = grids[1];
    page2->addWidget(label(QStringLiteral("單號名稱"), Pageframe1->widget(1)), 0, 0);
    page2->addWidget(label(QStringLiteral("功能選擇"), Pageframe1->widget(1)), 0, 1);
    page2->addWidget(label(QStringLiteral("起始字元"), Pageframe1->widget(1)), 0, 2);
    page2->addWidget(label(QStringLiteral("目前編號"), Pageframe1->widget(1)), 0, 3);
    QGridLayout* page3 = grids[2];
    page3->addWidget(label(QStringLiteral("[01]匯入檔案格式設定"), Pageframe1->widget(2)), 0, 0, 1, 4);
    page3->addWidget(label(QStringLiteral("選擇"), Pageframe1->widget(2)), 1, 1);
    page3->addWidget(label(QStringLiteral("起始位置"), Pageframe1->widget(2)), 1, 2);
    page3->addWidget(label(QStringLiteral("擷取字元個數"), Pageframe1->widget(2)), 1, 3);
    QGridLayout* page4 = grids[3];
    page4->addWidget(label(QStringLiteral("自定欄位"), Pageframe1->widget(3)), 0, 0);
    page4->addWidget(label(QStringLiteral("名    稱"), Pageframe1->widget(3)), 0, 1);
    page4->addWidget(label(QStringLiteral("顯示"), Pageframe1->widget(3)), 0, 2);
    page4->addWidget(label(QStringLiteral("資產增加單"), Pageframe1->widget(3)), 0, 3);

    const auto& items = settingsCatalogue();
    // Sized before the loop so that index i stays the catalogue index even for an item that gets
    // no control.
    controls.assign(items.size(), nullptr);
    loaded_.assign(items.size(), QString());
    int page1Row = 0;
    int lastRow = -1, lastPage = -1, column = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SettingItem& item = items[i];
        QWidget* page = Pageframe1->widget(item.page - 1);
        QGridLayout* grid = grids[std::size_t(item.page - 1)];
        const QString shown = shownValue(item, state().marks);
        // Kept for the items without a control: controlValue hands this text back, so a save
        // leaves their setting as it was loaded.
        loaded_[i] = shown;
        const QString name = QStringLiteral("Item%1").arg(i + 1);
        QWidget* control = nullptr;
        switch (item.kind) {
        case SettingKind::Option: {
            auto* box = new framework::opkey(*this, page, name, item.options);
            // Options stand side by side, except at position 300, where the box keeps the
            // direction it was built with.
            if (item.position != 300) {
                if (auto* boxLayout = qobject_cast<QBoxLayout*>(box->layout())) boxLayout->setDirection(QBoxLayout::LeftToRight);
            }
            box->setValue(shown.toInt());
            control = box;
            break;
        }
        case SettingKind::Check: {
            auto* box = new framework::chkbox(*this, page, name, QString());
            box->setChecked(shown == QStringLiteral("1"));
            control = box;
            break;
        }
        case SettingKind::Spin: {
            auto* box = new framework::spin(*this, page, name);
            // The same limits as the "位(0..4)" label set beside the box.
            box->setRange(0, 4);
            box->setValue(shown.toInt());
            control = box;
            break;
        }
        case SettingKind::Text: {
            auto* box = new framework::stextbox(*this, page, name);
            box->setMaxLength(item.width);
            if (item.width <= 3) box->setMaximumWidth(60);
            box->setText(shown);
            control = box;
            break;
        }
        // A flag has no widget; its slot in controls stays null and its loaded value is saved
        // again.
        case SettingKind::Flag: break;
        }
        controls[i] = control;
        if (!control) continue;
        // A hidden item takes no grid cell and no caption, but its control stays in controls, so
        // confirm still reads its value from there.
        if (item.hidden) {
            control->hide();
            continue;
        }
        if (item.page == 1) {
            // This holds once, when the first item of row 5 arrives after exactly two filled rows:
            // the colour takes grid row 2, the folder row 3, and the item itself row 4. The
            // catalogue must keep that order, because setSample, confirm and the connect below use
            // Colorsample, Temppath and Colorbtn without a null check.
            if (item.row == 5 && page1Row == 2) {
                // [03] colour and [04] temporary folder sit between rights control and decimals.
                grid->addWidget(label(QStringLiteral("[03]背景顏色"), page), page1Row, 0);
                auto* colourRow = new QHBoxLayout;
                Colorsample = new QLabel(QStringLiteral(" 背   景 "), page);
                Colorsample->setObjectName(QStringLiteral("Colorsample"));
                Colorsample->setAutoFillBackground(true);
                Colorbtn = new QPushButton(QStringLiteral("更改顏色"), page);
                Colorbtn->setObjectName(QStringLiteral("Colorbtn"));
                colourRow->addWidget(Colorsample);
                colourRow->addWidget(Colorbtn);
                colourRow->addStretch();
                grid->addLayout(colourRow, page1Row++, 1);
                grid->addWidget(label(QStringLiteral("[04]暫存目錄"), page), page1Row, 0);
                Temppath = new framework::stextbox(*this, page, QStringLiteral("Temppath"));
                Temppath->setMaxLength(30);
                Temppath->setText(shownTempPath(state().tempPathInUse()));
                grid->addWidget(Temppath, page1Row++, 1);
            }
            // The heading takes a grid row of its own, so the first item of row 10 stands one line
            // below it.
            if (item.row == 10 && item.position == 1) grid->addWidget(label(QStringLiteral("[10]連結參數設定"), page), page1Row++, 0);
            grid->addWidget(label(item.caption, page), page1Row, 0);
            if (item.kind == SettingKind::Spin) {
                auto* spinRow = new QHBoxLayout;
                spinRow->addWidget(control);
                spinRow->addWidget(label(QStringLiteral("位(0..4)"), page));
                spinRow->addStretch();
                grid->addLayout(spinRow, page1Row++, 1);
            } else {
                grid->addWidget(control, page1Row++, 1);
            }
            continue;
        }
        // Catalogue rows start at 1 beneath the headings of each page: row 1 of page 3 lands on
        // grid row 2 + 1 - 1 = 2, and row 1 of page 5 on grid row 0.
        const int headerRows = item.page == 2 || item.page == 4 ? 1 : item.page == 3 ? 2 : 0;
        const int gridRow = headerRows + item.row - 1;
        // The first item of a row puts its caption in column 0 and its control in column 1; the
        // items after it move right. This compares with the previous item only, so the items of
        // one row must be neighbours in the catalogue. On page 2 a later item at position 350 goes
        // to column 4, as column 3 belongs to the counter boxes.
        if (item.page != lastPage || item.row != lastRow) {
            column = 1;
            grid->addWidget(label(item.caption, page), gridRow, 0);
        } else if (item.page == 2 && item.position == 350) {
            column = 4;
        } else {
            ++column;
        }
        lastPage = item.page;
        lastRow = item.row;
        // Column 0 shows only the caption of the row's first item, so an item at position 350
        // carries its own caption beside the control.
        if (item.position == 350) {
            auto* group = new QHBoxLayout;
            group->addWidget(control);
            group->addWidget(label(item.caption, page));
            grid->addLayout(group, gridRow, column);
        } else {
            grid->addWidget(control, gridRow, column);
        }
    }

    // Page 2's counter boxes, bound to the counter rows.
    for (const CounterItem& counter : counterCatalogue()) {
        auto* box = new framework::stextbox(*this, Pageframe1->widget(1), QStringLiteral("Counter_%1").arg(counter.field));
        box->setMaxLength(counter.table == QStringLiteral("tseqno") ? 5 : 10);
        const QString value = readCounter(session(), counter.table, counter.field);
        box->setText(value);
        // The text as read is the baseline for writeCounter; it is pushed in step with counters so
        // that one index serves both.
        counterShown_.push_back(value);
        // counter.row is used as the grid row as it stands, without the heading offset that
        // item.row needs.
        page2->addWidget(box, counter.row, 3);
        const std::size_t index = counters.size();
        counters.push_back(box);
        // The index is captured by value, since it must still name this box after more are added.
        // editingFinished comes on Enter as well as on loss of focus, so one edit may call
        // writeCounter twice; the second call finds nothing changed.
        connect(box, &QLineEdit::editingFinished, this, [this, index] { writeCounter(index); });
    }

    // Rows stand at the top of a page, however few it has.
    for (QGridLayout* grid : grids) grid->setRowStretch(grid->rowCount(), 1);

    // Must follow the catalogue loop, which creates Colorsample and Colorbtn.
    sample_ = state()._xformrgb.toLongLong();
    setSample(sample_);
    connect(Colorbtn, &QPushButton::clicked, this, [this] { chooseColour(); });

    auto* buttons = new QHBoxLayout;
    // Picture-only buttons; the desktop's standard picture stands in for a missing one.
    Command1 = framework::pictureButton(state(), form1(), QStringLiteral("Command1"), QStringLiteral("kvsure.bmp"),
                                        QStyle::SP_DialogApplyButton, QStringLiteral("確定"));
    Command2 = framework::pictureButton(state(), form1(), QStringLiteral("Command2"), QStringLiteral("kvquit.bmp"),
                                        QStyle::SP_DialogCancelButton, QStringLiteral("放棄"));
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, [this] { quit(); });
}

// Gives the item's value in the text form that createMembers loaded: an option or spin as its
// number, a check as "1" or "0", a text box as typed. A control of another class falls back to the
// loaded text.
QString setmark::controlValue(std::size_t index) const {
    QWidget* control = controls[index];
    if (!control) return loaded_[index];  // a hidden flag
    if (auto* box = qobject_cast<framework::opkey*>(control)) return QString::number(box->value());
    if (auto* box = qobject_cast<framework::chkbox*>(control)) return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* box = qobject_cast<framework::spin*>(control)) return QString::number(box->value());
    if (auto* box = qobject_cast<framework::stextbox*>(control)) return box->text();
    return loaded_[index];
}

long long setmark::sampleRgb() const { return sample_; }

// The colour is one number with red in the lowest byte, then green, then blue: 255 is pure red,
// 65280 pure green, and 16711935 splits into 255, 0, 255. The value must not be negative, because
// % would then give negative parts.
void setmark::setSample(long long rgb) {
    sample_ = rgb;
    QPalette palette = Colorsample->palette();
    palette.setColor(QPalette::Window, QColor(int(rgb % 256), int(rgb / 256 % 256), int(rgb / 65536 % 256)));
    Colorsample->setPalette(palette);
}

// The dialog starts from the colour in the state, not from the sample. A negative answer means no
// choice and sets the sample back to the state's colour, dropping an earlier unconfirmed pick. The
// state itself changes only in confirm.
void setmark::chooseColour() {
    const long long chosen = colours_->chooseColour(state()._xformrgb.toLongLong());
    setSample(chosen < 0 ? state()._xformrgb.toLongLong() : chosen);
}

// Writes only when the text differs from counterShown_, so confirm and quit can call it for each
// box without repeating a write. After a failure the box returns to the last known text; after a
// success the new text becomes the baseline.
void setmark::writeCounter(std::size_t index) {
    framework::stextbox* box = counters[index];
    if (box->text() == counterShown_[index]) return;
    const CounterItem& counter = counterCatalogue()[index];
    const core::Outcome written = writeCounterField(session(), counter.table, counter.field, box->text());
    if (!written.ok()) {
        messages().msgbox(QStringLiteral("W目前編號寫入失敗: %1").arg(written.message()));
        box->setText(counterShown_[index]);
        return;
    }
    counterShown_[index] = box->text();
}

void setmark::confirm() {
    // Catches an edit not yet written. These writes stand even if the blank folder check or the
    // save below ends the method early.
    for (std::size_t i = 0; i < counters.size(); ++i) writeCounter(i);
    const QString tempPath = storedTempPath(Temppath->text());
    // Checked before the state is touched, so this return has nothing to undo.
    if (tempPath.isEmpty()) {
        messages().msgbox(QStringLiteral("W暫存目錄不可空白"));
        return;
    }
    QStringList values;
    // applySettings receives a plain list, so each item needs its entry, hidden ones and flags
    // included, in catalogue order.
    for (std::size_t i = 0; i < controls.size(); ++i) values << controlValue(i);
    // SettingsStore::save takes the whole state, so the new values must go in first; these copies
    // allow a failed save to take them out again.
    const core::SettingsMarks beforeMarks = state().marks;
    const QString beforeTemp = state()._xtemppath;
    const text::Decimal beforeColour = state()._xformrgb;
    applySettings(state().marks, values);
    state()._xtemppath = tempPath;
    state()._xformrgb = text::Decimal::fromScaled(sampleRgb(), 0);
    const core::Outcome saved = core::SettingsStore::save(state());
    if (!saved.ok()) {
        state().marks = beforeMarks;
        state()._xtemppath = beforeTemp;
        state()._xformrgb = beforeColour;
        messages().msgbox(QStringLiteral("W系統參數檔寫入失敗: %1").arg(saved.message()));
        return;
    }
    messages().msgbox(QStringLiteral("S系統參數更新完成,請關閉本系統,重新進入"));
    release();
}

// Leaves the settings, folder and colour in the state alone, but still writes changed counters:
// giving up does not cancel those.
void setmark::quit() {
    for (std::size_t i = 0; i < counters.size(); ++i) writeCounter(i);
    release();
}

}  // namespace orlex::maintenance
