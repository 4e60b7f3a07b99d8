// Editability, masks and code checks of the detail grid's cells.
#include "framework/editing/DetailGridModel.h"

#include "platform/db/Cursor.h"
#include "platform/text/NumberMask.h"

namespace orlex::framework {

void DetailGridModel::setEditable(bool editable, const QList<bool>& readOnly) {
    editable_ = editable;
    readOnly_ = readOnly;
    if (rowCount() > 0 && columnCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool DetailGridModel::editable(int column) const {
    return editable_ && !(column >= 0 && column < readOnly_.size() && readOnly_.at(column));
}

const DetailGridModel::CodeColumn* DetailGridModel::codeColumn(int column) const {
    auto it = codes_.constFind(column);
    return it == codes_.constEnd() ? nullptr : &it.value();
}

Qt::ItemFlags DetailGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = GridColumnsModel::flags(index);
    if (index.isValid() && editable(index.column())) {
        f |= Qt::ItemIsEditable;
    } else {
        f &= ~Qt::ItemIsUserCheckable;  // a tick column outside entry cannot be ticked
    }
    return f;
}

bool DetailGridModel::isDateColumn(int column) const {
    const auto* cursor = qobject_cast<const db::Cursor*>(sourceModel());
    const int source = sourceColumn(column);
    return cursor && source >= 0 && source < int(cursor->fields().size()) &&
           cursor->fields()[size_t(source)].type == db::FieldType::Date;
}

QVariant DetailGridModel::data(const QModelIndex& index, int role) const {
    if (dateFormat_ && (role == Qt::DisplayRole || role == Qt::EditRole) && isDateColumn(index.column())) {
        const auto stored = text::Date::fromDtos(GridColumnsModel::data(index, Qt::EditRole).toString().toStdString());
        return QString::fromStdString(text::dtoc(stored.value_or(text::Date()), *dateFormat_));
    }
    const QString m = mask(index.column());
    if (role == Qt::DisplayRole && !m.isEmpty()) {
        const QVariant raw = GridColumnsModel::data(index, Qt::EditRole);
        if (auto n = text::Decimal::parse(raw.toString().trimmed().toStdString()))
            return QString::fromStdString(text::formatMask(*n, m.toStdString()));
    }
    return GridColumnsModel::data(index, role);
}

bool DetailGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editable(index.column())) return false;
    if (role == Qt::CheckStateRole) {
        if (cellCheck && !cellCheck(index.column(), value.toInt() == Qt::Checked)) return false;
        if (!GridColumnsModel::setData(index, value, role)) return false;
        if (cellWritten) cellWritten(index);
        return true;
    }
    if (role != Qt::EditRole) return false;
    QVariant written = value;
    if (dateFormat_ && isDateColumn(index.column())) {
        const auto date = text::parseDate(value.toString().trimmed().toStdString(), *dateFormat_);
        if (!date) return false;
        written = QString::fromStdString(date->storageText());
    }
    const QString m = mask(index.column());
    if (!m.isEmpty()) {
        const auto n = text::parseMask(value.toString().toStdString(), m.toStdString());
        if (!n) return false;
        written = QString::fromStdString(n->toString());
    }
    if (codeColumn(index.column()) && codeCheck && !codeCheck(index.column(), written.toString())) return false;
    if (cellCheck && !cellCheck(index.column(), written)) return false;
    if (!GridColumnsModel::setData(index, written, role)) return false;
    if (cellWritten) cellWritten(index);
    return true;
}

bool DetailGridModel::setPicked(const QModelIndex& index, const QString& code) {
    if (!editable(index.column())) return false;
    if (!GridColumnsModel::setData(index, code, Qt::EditRole)) return false;
    if (cellWritten) cellWritten(index);
    return true;
}

}  // namespace orlex::framework
