// Column selection over a source model whose headers are field names.
#include "framework/GridColumnsModel.h"

#include "platform/db/Cursor.h"
#include "platform/text/NumberMask.h"

namespace orlex::framework {

// Shows a source model's rows in their own order, with columns that are chosen, reordered,
// computed or looked up. columns_ holds the design and map_ the source column behind each shown
// one, or -1; rebuild() has to follow each change of columns or source, inside a model reset, so
// views never see the two disagree. data() tries computed, looked-up, masked, check box and date
// columns in that order before it hands the request to the source. With no columns set, the
// source's columns all pass through, so map_ can be longer than columns_ and code that indexes
// columns_ must test the bound.
GridColumnsModel::GridColumnsModel(QObject* parent) : QAbstractProxyModel(parent) {}

void GridColumnsModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    rebuild();
    endResetModel();
}

void GridColumnsModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    // Otherwise the former source would go on resetting this model.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // Added or removed source rows reach the views as a full reset, so indexes held across
        // such a change become invalid.
        const auto reset = [this] {
            beginResetModel();
            rebuild();
            endResetModel();
        };
        connect(source, &QAbstractItemModel::modelReset, this, reset);
        connect(source, &QAbstractItemModel::rowsInserted, this, reset);
        connect(source, &QAbstractItemModel::rowsRemoved, this, reset);
        connect(source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            // Whole rows are announced, whichever source columns changed, since a computed or
            // looked-up column may depend on any field of its row.
            Q_EMIT dataChanged(index(from.row(), 0), index(to.row(), columnCount() - 1));
        });
    }
    rebuild();
    endResetModel();
}

// Keeps one entry per designed column, so that positions in map_ and columns_ agree. With source
// headers "code", "name", "qty", the columns "QTY", a computed one and "code" give 2, -1, 0. A
// field the source lacks also gets -1 and keeps its place.
void GridColumnsModel::rebuild() {
    map_.clear();
    if (!sourceModel()) return;
    const int count = sourceModel()->columnCount();
    if (columns_.isEmpty()) {
        for (int c = 0; c < count; ++c) map_.append(c);
        return;
    }
    for (const GridColumn& column : columns_) {
        int found = -1;
        if (column.compute || column.lookup) {
            map_.append(-1);
            continue;
        }
        for (int c = 0; c < count; ++c) {
            if (sourceModel()->headerData(c, Qt::Horizontal).toString().compare(column.field, Qt::CaseInsensitive) == 0) found = c;
        }
        map_.append(found);
    }
}

// Gives the shown column, not the source one. Computed and looked-up columns have no source
// header, so they are found by their own field name, and they are searched first: one of them wins
// over a plain column of the same name.
int GridColumnsModel::columnOf(const QString& field) const {
    for (int c = 0; c < columns_.size() && c < map_.size(); ++c) {
        if ((columns_.at(c).compute || columns_.at(c).lookup) && columns_.at(c).field.compare(field, Qt::CaseInsensitive) == 0) return c;
    }
    for (int c = 0; c < map_.size(); ++c) {
        const int source = map_.at(c);
        if (source >= 0 && sourceModel()->headerData(source, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    return -1;
}

QModelIndex GridColumnsModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return createIndex(row, column);
}

int GridColumnsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int GridColumnsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(map_.size()); }

// A column with -1 behind it maps to an invalid index. setData() relies on that to refuse writes
// to computed and looked-up columns.
QModelIndex GridColumnsModel::mapToSource(const QModelIndex& proxy) const {
    if (!proxy.isValid() || !sourceModel()) return {};
    const int source = sourceColumn(proxy.column());
    return source < 0 ? QModelIndex() : sourceModel()->index(proxy.row(), source);
}

QModelIndex GridColumnsModel::mapFromSource(const QModelIndex& source) const {
    if (!source.isValid()) return {};
    // A source column shown twice maps back to its first place; one that is not shown gives an
    // invalid index.
    const int column = int(map_.indexOf(source.column()));
    return column < 0 ? QModelIndex() : index(source.row(), column);
}

int GridColumnsModel::sourceColumnOf(const QString& field) const {
    if (!sourceModel()) return -1;
    for (int c = 0; c < sourceModel()->columnCount(); ++c) {
        if (sourceModel()->headerData(c, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0) return c;
    }
    return -1;
}

// The returned function searches the source's headers, not the shown columns, so a computation can
// use fields the grid leaves out; an unknown field gives an invalid QVariant. It holds this model
// and a row number, so it is for immediate use: after a reset the same number may mean another
// row.
RowValue GridColumnsModel::rowValue(int row) const {
    return [this, row](const QString& field) -> QVariant {
        const int source = sourceColumnOf(field);
        return source < 0 ? QVariant() : sourceModel()->index(row, source).data(Qt::EditRole);
    };
}

void GridColumnsModel::setDateFormat(text::DateFormat format) {
    dateFormat_ = format;
    // An empty grid has no first or last cell to name in the signal.
    if (rowCount() > 0 && columnCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Field types are known only when the source itself is a db::Cursor; with another model in
// between, no column counts as a date. The source column number doubles as the position in the
// cursor's field list.
bool GridColumnsModel::isDateColumn(int column) const {
    const auto* cursor = qobject_cast<const db::Cursor*>(sourceModel());
    const int source = sourceColumn(column);
    return cursor && source >= 0 && source < int(cursor->fields().size()) &&
           cursor->fields()[size_t(source)].type == db::FieldType::Date;
}

QString GridColumnsModel::shownText(const db::Value& value, const GridColumn& column) const {
    switch (value.kind()) {
    case db::ValueKind::Date:
        return dateFormat_ ? QString::fromStdString(text::dtoc(value.dateValue(), *dateFormat_))
                           : QString::fromStdString(value.display());
    case db::ValueKind::Numeric:
    case db::ValueKind::Integer:
        if (!column.mask.isEmpty()) return QString::fromStdString(text::formatMask(value.number(), column.mask.toStdString()));
        return QString::fromStdString(value.display());
    default: return QString::fromStdString(value.text());
    }
}

QVariant GridColumnsModel::data(const QModelIndex& idx, int role) const {
    // Null for an invalid index and when no columns are set, so the design-dependent branches
    // below are passed over.
    const GridColumn* column = idx.isValid() && idx.column() < columns_.size() ? &columns_.at(idx.column()) : nullptr;
    if (column && column->compute) {
        // No source cell stands behind a computed column, so the other roles have nothing to
        // answer with.
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return column->compute(rowValue(idx.row()));
    }
    if (column && column->lookup) {
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole) return {};
        // The lookup runs anew for each role asked, alignment included, so a slow one is paid for
        // several times per painted cell.
        const db::Value value = column->lookup(rowValue(idx.row()));
        if (role == Qt::TextAlignmentRole) {
            const bool number = value.kind() == db::ValueKind::Numeric || value.kind() == db::ValueKind::Integer;
            return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
        }
        return shownText(value, *column);
    }
    // Only the displayed text is masked; the edit role falls through to the source and keeps the
    // stored value. A masked column never reaches the check box and date steps.
    if (column && !column->mask.isEmpty() && role == Qt::DisplayRole) {
        const QVariant stored = mapToSource(idx).data(Qt::EditRole);
        if (const auto number = text::Decimal::parse(stored.toString().trimmed().toStdString()))
            return QString::fromStdString(text::formatMask(*number, column->mask.toStdString()));
        // Stored text that does not parse as a number is shown as it is.
        return stored;
    }
    const bool check = idx.isValid() && idx.column() < columns_.size() && columns_.at(idx.column()).checkBox;
    if (check) {
        if (role == Qt::CheckStateRole) return mapToSource(idx).data(Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;
        // Keeps the stored flag from appearing as text beside the box.
        if (role == Qt::DisplayRole) return {};
    }
    if (dateFormat_ && role == Qt::DisplayRole && isDateColumn(idx.column())) {
        // The source hands over the date as text in year, month, day order, such as "20240315".
        // Text that is no date falls back to a default Date.
        const auto stored = text::Date::fromDtos(mapToSource(idx).data(Qt::EditRole).toString().toStdString());
        return QString::fromStdString(text::dtoc(stored.value_or(text::Date()), *dateFormat_));
    }
    return mapToSource(idx).data(role);
}

bool GridColumnsModel::setData(const QModelIndex& idx, const QVariant& value, int role) {
    if (!mapToSource(idx).isValid()) return false;
    if (role == Qt::CheckStateRole) {
        // "1" or "0" is read right by a logical field and by a numeric flag alike.
        const QString tick = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
        const bool ok = sourceModel()->setData(mapToSource(idx), tick, Qt::EditRole);
        // Sent from here too, so the box is redrawn whether or not the source reports the change.
        if (ok) Q_EMIT dataChanged(idx, idx);
        return ok;
    }
    return sourceModel()->setData(mapToSource(idx), value, role);
}

// Qt::ItemIsEditable is left out, so a view opens no editor on a cell; the user can only tick
// check box columns. setData() does not ask these flags, so code can still write through it.
Qt::ItemFlags GridColumnsModel::flags(const QModelIndex& idx) const {
    if (!idx.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (idx.column() < columns_.size() && columns_.at(idx.column()).checkBox) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant GridColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size()) {
        // Designed headers replace the source's for display. columnOf() and rebuild() match the
        // source's own headers, so a changed caption does not disturb the mapping.
        return columns_.at(section).header;
    }
    if (orientation == Qt::Horizontal && sourceModel()) return sourceModel()->headerData(sourceColumn(section), orientation, role);
    // Row headers count from 1, so section 0 shows 1.
    return orientation == Qt::Vertical && role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

}  // namespace orlex::framework
