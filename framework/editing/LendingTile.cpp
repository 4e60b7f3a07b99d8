// Lending board tile.
#include "framework/editing/LendingTile.h"

#include <QGridLayout>
#include <QMouseEvent>

#include "framework/stdforms.h"

namespace orlex::framework {

LendingTile::LendingTile(stdforms& form, QWidget* parent, const QString& name, bool serverQueries)
    : QFrame(parent), form_(form), serverQueries_(serverQueries) {
    setObjectName(name);
    auto* layout = new QGridLayout(this);
    const char* captions[] = {"貨號:", "貨名:", "會員:", "有效止日:"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new slabel(this, QString::fromUtf8(captions[i]));
        label->setObjectName(QStringLiteral("Slabel") + QString::number(i + 1));
        auto* box = new stextbox(form, this, QStringLiteral("Stextbox") + QString::number(i + 1));
        // The boxes only display; their text comes from the tile's fields in refreshTile.
        box->setEnabled(false);
        layout->addWidget(label, i, 0);
        layout->addWidget(box, i, 1);
        labels << label;
        Stextbox << box;
    }
    refreshTile();
}

void LendingTile::refreshTile() {
    const QStringList rgb = prgb.split(QLatin1Char(','));
    // Without exactly three parts every component is 255, which gives white. Each part is clamped
    // and text that is no number counts as 0, so "300,-5,x" gives 255, 0, 0.
    const auto part = [&rgb](int i) { return rgb.size() == 3 ? qBound(0, rgb[i].trimmed().toInt(), 255) : 255; };
    opaque_ = pgstatus && !pshow;
    // The colour goes into the palette either way, but a child widget paints it as its background
    // only while this is on.
    setAutoFillBackground(opaque_);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(part(0), part(1), part(2)));
    setPalette(palette);

    const bool any = !pgoodno.trimmed().isEmpty();
    // The member and date rows need both pgstatus and pshow off; the goods rows need only a goods
    // number. With a blank number all four rows are hidden, though their texts are still set.
    const bool memberShown = any && !pgstatus && !pshow;
    Stextbox[0]->setText(pgoodno);
    Stextbox[1]->setText(pgoodname);
    Stextbox[2]->setText(pctmno.trimmed() + QLatin1Char('/') + pctmname.trimmed());
    Stextbox[3]->setText(pbedate);
    for (int i = 0; i < 4; ++i) {
        const bool shown = any && (i < 2 || memberShown);
        labels[i]->setVisible(shown);
        Stextbox[i]->setVisible(shown);
    }
}

void LendingTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) clickTile();
}

// `connected` starts true, so an unset reader or an item not found is no connection failure. In
// those cases, and when the connection fails, the item fields keep their earlier values.
bool LendingTile::reread() {
    bool connected = true;
    const std::optional<ItemRow> item = readItem ? readItem(pgoodno, &connected) : std::nullopt;
    if (connected && item) {
        pgoodname = item->goodname;
        pctmno = item->ctmno;
        ptradeno = item->tradeno;
        pbedate = item->bedate;
        // Must follow the assignment of pctmno, since the name is looked up by the number just
        // read.
        if (readMemberName) pctmname = readMemberName(pctmno, &connected);
    }
    if (!connected && serverQueries_) form_.messages().msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
    return connected;
}

// pgstatus picks the form to open, and that form's answer becomes the new pgstatus. A blank goods
// number, or a form that is not set, makes the click do nothing.
void LendingTile::clickTile() {
    if (pgoodno.trimmed().isEmpty()) return;
    if (pgstatus) {
        if (!lendingForm) return;
        pgstatus = lendingForm(pgoodno, pctmno, pgstatus);
        reread();
        refreshTile();
        form_.refresh();
        return;
    }
    if (!returnForm) return;
    pgstatus = returnForm(pgoodno, pctmno, ptradeno, pgstatus);
    // Cleared only after returnForm has received them, and before reread, which fills them again
    // if it finds the item. If it does not, no earlier member stays on the tile.
    pctmno.clear();
    ptradeno.clear();
    pctmname.clear();
    if (serverQueries_) {
        reread();
    } else {
        pgoodname.clear();
    }
    refreshTile();
}

}  // namespace orlex::framework
