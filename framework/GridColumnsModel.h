// The columns a grid shows of a cursor: which fields, in which order, under which
// headers, and which logical field shows as a check box.
#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/Value.h"
#include "platform/text/DateFunctions.h"

namespace orlex::framework {

// A row's value of a field by name (the cursor's edit value: text, number text, date
// storage text, logical); invalid when the row has no such field.
using RowValue = std::function<QVariant(const QString& field)>;

struct GridColumn {
    QString field;
    QString header;
    bool checkBox = false;  // a logical field ticked in place (selection windows)
    // A read-only column of text computed from its row (a name found by code, a composed
    // text); `field` then names the field the column stands for in sort marks, if any.
    std::function<QString(const RowValue& row)> compute;
    // A read-only column of a value found from its row (a name, date or amount found by
    // code): a date shows in the grid's date format, a number through `mask` when given.
    std::function<db::Value(const RowValue& row)> lookup;
    // Numbers of the column (its field's or its looked-up ones) shown through this display
    // mask (getpiccomma); empty: as the cursor shows them.
    QString mask;
};

class GridColumnsModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit GridColumnsModel(QObject* parent = nullptr);

    // Columns named by field; an empty list shows every field under its name.
    void setColumns(const QList<GridColumn>& columns);
    void setSourceModel(QAbstractItemModel* source) override;
    // The source column of a shown column, -1 when unknown.
    int sourceColumn(int column) const { return column >= 0 && column < map_.size() ? map_.at(column) : -1; }
    // The shown column of a field, -1 when not shown.
    int columnOf(const QString& field) const;
    // Whether the shown column is a logical field ticked in place.
    bool checkBoxColumn(int column) const { return column >= 0 && column < columns_.size() && columns_.at(column).checkBox; }
    // The values of a row by field name (the source model's edit values).
    RowValue rowValue(int row) const;
    // Date fields shown in this format (the session's); without one they show as the
    // source model shows them.
    void setDateFormat(text::DateFormat format);
    const std::optional<text::DateFormat>& dateFormat() const { return dateFormat_; }
    // Whether the shown column is a date field of the source cursor.
    bool isDateColumn(int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rebuild();
    QString shownText(const db::Value& value, const GridColumn& column) const;
    int sourceColumnOf(const QString& field) const;
    QList<GridColumn> columns_;
    QList<int> map_;
    std::optional<text::DateFormat> dateFormat_;
};

}  // namespace orlex::framework
