// The tile of one lendable item on a goods-lending board: item number and name, member
// and valid-until date, coloured by prgb. A click opens the lending form for a free item
// and the return form for a lent one; both forms and the item's rows belong to the
// placing product, which supplies them as hooks. gobj reads locally, gobjs through a
// server connection that may fail.
#pragma once

#include <QFrame>
#include <QList>
#include <functional>
#include <optional>

#include "framework/slabel.h"
#include "framework/stextbox.h"

namespace orlex::framework {

class stdforms;

class LendingTile : public QFrame {
    Q_OBJECT
public:
    struct ItemRow {
        QString goodname, ctmno, tradeno, bedate;
    };
    // A read that could not reach its data gives nullopt and sets *connected to false.
    using ReadItem = std::function<std::optional<ItemRow>(const QString& goodno, bool* connected)>;
    using ReadMemberName = std::function<QString(const QString& ctmno, bool* connected)>;
    // The other product's forms; each returns the flag that started as pgstatus.
    using LendingForm = std::function<bool(const QString& goodno, const QString& ctmno, bool flag)>;
    using ReturnForm = std::function<bool(const QString& goodno, const QString& ctmno, const QString& tradeno, bool flag)>;

    QString pgoodno, pgoodname, pctmno, pctmname, pbedate, ptradeno;
    bool pgstatus = true;  // free
    bool pshow = false;
    QString prgb = QStringLiteral("255,255,255");

    ReadItem readItem;
    ReadMemberName readMemberName;
    LendingForm lendingForm;
    ReturnForm returnForm;

    QList<slabel*> labels;       // "貨號:", "貨名:", "會員:", "有效止日:"
    QList<stextbox*> Stextbox;   // Stextbox1 .. Stextbox4, disabled

    void refreshTile();
    void clickTile();
    bool opaque() const { return opaque_; }

protected:
    LendingTile(stdforms& form, QWidget* parent, const QString& name, bool serverQueries);
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool reread();
    stdforms& form_;
    bool serverQueries_;
    bool opaque_ = true;
};

}  // namespace orlex::framework
