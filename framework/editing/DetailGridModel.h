// The columns of the detail grid over its cursor: which may be typed into (by the edit
// state and the read-only mask), numbers shown and read through an input mask, and code
// columns checked against the table that owns the codes.
#pragma once

#include <QHash>
#include <functional>
#include <optional>

#include "framework/CodeCheck.h"
#include "framework/GridColumnsModel.h"
#include "platform/text/DateFunctions.h"

namespace orlex::framework {

class DetailGridModel : public GridColumnsModel {
    Q_OBJECT
public:
    explicit DetailGridModel(QObject* parent = nullptr) : GridColumnsModel(parent) {}

    // Editing on or off as a whole; `readOnly` marks single columns (0-based).
    void setEditable(bool editable, const QList<bool>& readOnly);
    bool editable(int column) const;
    // A row whose every cell stays as it is (0-based; a posted period, say): no typing,
    // ticking or picking in it.
    std::function<bool(const RowValue& row)> rowLocked;
    // The cell's column editable and its row not locked.
    bool editable(const QModelIndex& index) const;

    void setMask(int column, const QString& mask) { masks_.insert(column, mask); }
    QString mask(int column) const { return masks_.value(column); }

    // A column whose cell takes one of a fixed list of values, picked from a drop-down
    // showing each value with its text; `blank` is the value that means none ("0").
    struct Choice {
        QString value;
        QString shown;
    };
    void setChoices(int column, const QList<Choice>& choices, const QString& blank = {}) {
        choices_.insert(column, {choices, blank});
    }
    const QList<Choice>* choices(int column) const;
    // Told of a value refused because it is not in the column's list.
    std::function<void(int column, const QString& value)> choiceRefused;

    struct CodeColumn {
        QString pshowform;          // the pick list
        CodeFieldSettings settings; // table and key field of the check
    };
    void setCodeColumn(int column, const CodeColumn& code) { codes_.insert(column, code); }
    const CodeColumn* codeColumn(int column) const;
    // Checks a code typed into a code column: true when it may stay.
    std::function<bool(int column, const QString& code)> codeCheck;
    // A further check of a value before it is written (false refuses it).
    std::function<bool(int column, const QVariant& value)> cellCheck;
    // Just before a cell that passed its checks is written (the cell still holds its old
    // value), and after it was written, by typing, by ticking its check box or by a pick.
    std::function<void(const QModelIndex& index)> cellAboutToBeWritten;
    std::function<void(const QModelIndex& index)> cellWritten;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes without the code check (a code handed back by the pick list); cellWritten follows.
    bool setPicked(const QModelIndex& index, const QString& code);

private:
    bool editable_ = false;
    QList<bool> readOnly_;
    QHash<int, QString> masks_;
    QHash<int, CodeColumn> codes_;
    struct ChoiceList {
        QList<Choice> choices;
        QString blank;
    };
    QHash<int, ChoiceList> choices_;
};

}  // namespace orlex::framework
