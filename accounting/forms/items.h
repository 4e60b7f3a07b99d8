// The chart of accounts window "科目基本資料管理系統": the whole chart in a grid while
// browsing; Edit loads a range of codes into the working copy items_v, where rows are
// changed, inserted, copied or removed, and Save writes the batch back as the range's new
// content. Single accounts are added in additems; Search moves to an account (itemsfmt);
// Print opens pitems.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "accounting/ChartSave.h"
#include "framework/slabel.h"
#include "framework/stdforms.h"

namespace orlex::framework { class cmdmenu2; class fhelp; class xbrowse; }

namespace orlex::accounting {

// The sum of a numeric field over every row of the open cursor `alias`; the alias is left
// selected with its pointer on its first row.
text::Decimal getitemsv(db::DataSession& session, const std::string& alias, const std::string& field);

class items final : public framework::stdforms {
    Q_OBJECT
public:
    explicit items(const framework::FormEnvironment& environment);

    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu2* Cmdmenu1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;
    QPushButton* Addbtn = nullptr;
    framework::slabel* Note1 = nullptr;
    QLineEdit* Debit = nullptr;   // 借方餘額
    QLineEdit* Credit = nullptr;  // 貸方餘額

    // The loaded range, each end as eight characters.
    QString xlocalbitemno, xlocaleitemno;
    // The account query's answer: the code (or its beginning) to move to.
    QString cItemno;

    // The working copy again: the whole chart, or the accounts of a range, in code order.
    void loadWorkingCopy(const std::string* first = nullptr, const std::string* last = nullptr);
    // This window's toolbar actions.
    void editRange();
    bool saveRange();
    void search();
    void print();
    void undo();
    void add();
    // The environment of a dialog in this window's session.
    framework::FormEnvironment dialogEnvironment() const;

protected:
    void createMembers() override;

private:
    std::vector<ChartRow> gridRows() const;
    void removeRows(const std::function<bool(const ChartRow&)>& drop);
    void showTotals();
    void showTotal(QLineEdit* box, const char* field);
    bool checkCell(int column, const QVariant& value);
    void cellWritten(const QModelIndex& index);
    void focusCodeCell();
    QString amountMask() const;
};

}  // namespace orlex::accounting
