// What the stand-in hosts share: a form set that is a panel host over the host's
// environment, both catalogue sources (chosen by the host's psqlquery), its dialogs
// and procedures, and the page containers of slots in rows with a pager below.
#pragma once

#include <QGridLayout>

#include "framework/stdforms.h"
#include "pos/core/CatalogSource.h"
#include "pos/widgets/PanelHost.h"

namespace orlex::pos::testing {

// The environment of a stand-in form set over the host's state and services.
framework::FormEnvironment standInEnvironment(PosEnvironment& pos, db::DataSession& session);

class StandInFormSet : public framework::stdforms, public virtual PanelHost {
    Q_OBJECT
public:
    StandInFormSet(const QString& name, PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                   HostProcedures& procedures);

    PosEnvironment& pos() override { return pos_; }
    framework::stdforms& formSet() override { return *this; }
    CatalogSource& catalog() override;
    HostDialogs& dialogs() override { return dialogs_; }
    HostProcedures& procedures() override { return procedures_; }

    // The result of the host's own first fill.
    bool firstFillOk() const { return firstFillOk_; }

protected:
    virtual bool serverMode() const = 0;

    // A page container named `name` holding slots 1 to `slots` made by `make`, in rows of
    // `columns`, and the pager `pager` (may be null) below them.
    template <typename Make>
    static QWidget* page(QWidget* parent, const char* name, int slots, int columns, Make make, QWidget* pager) {
        auto* container = new QWidget(parent);
        container->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(container);
        grid->setContentsMargins(2, 2, 2, 2);
        for (int k = 1; k <= slots; ++k) {
            QWidget* slot = make(container, k);
            slot->hide();
            grid->addWidget(slot, (k - 1) / columns, (k - 1) % columns);
        }
        if (pager) {
            pager->setParent(container);
            grid->addWidget(pager, (slots + columns - 1) / columns, 0, 1, columns);
        }
        return container;
    }

    bool firstFillOk_ = false;

private:
    PosEnvironment& pos_;
    LocalCatalogSource local_;
    ServerCatalogSource server_;
    HostDialogs& dialogs_;
    HostProcedures& procedures_;
};

}  // namespace orlex::pos::testing
