// The table hosts' operation buttons: each sets the host's mode and cancels the
// operation under way, so that no table stays selected: the selection lists emptied,
// the selection borders taken off the plan (a set-up border stays) and the table timer,
// which a selection keeps off, switched on again.
#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <span>
#include <utility>

#include "pos/widgets/TableHost.h"
#include "pos/widgets/tablebtn.h"

namespace orlex::pos::testing {

struct TableMode {
    int pcmdtype;
    const char* caption;
};

template <typename Button>
void cancelSelection(TableHost& host) {
    TableHostState& s = host.tables();
    s.ppklist.clear();
    s.paddtableno.clear();
    s.paddtablepk = 0;
    s.poldpkno = 0;
    s.poldtableno.clear();
    s.poldtradeno.clear();
    for (Button* b : host.tablectn()->template findChildren<Button*>(Qt::FindDirectChildrenOnly)) {
        if (b->border() == TableBorder::Selected || b->border() == TableBorder::Member) b->setBorder(TableBorder::None);
    }
    host.timer1()->start();
}

// One button per mode, named mode<pcmdtype>, added to `side`.
template <typename Button>
void addModeButtons(TableHost& host, QWidget* parent, QBoxLayout* side, std::span<const TableMode> modes) {
    for (const TableMode& m : modes) {
        auto* b = new QPushButton(QString::fromUtf8(m.caption), parent);
        b->setObjectName(QStringLiteral("mode%1").arg(m.pcmdtype));
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, parent, [&host, mode = m.pcmdtype] {
            host.tables().pcmdtype = mode;
            cancelSelection<Button>(host);
        });
        side->addWidget(b);
    }
}

}  // namespace orlex::pos::testing
