// Editability, masks and code checks of the detail grid's cells.
#include "framework/editing/DetailGridModel.h"

#include <algorithm>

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

bool DetailGridModel::editable(const QModelIndex& index) const {
    return editable(index.column()) && !(rowLocked && rowLocked(rowValue(index.row())));
}

const DetailGridModel::CodeColumn* DetailGridModel::codeColumn(int column) const {
    auto it = codes_.constFind(column);
    return it == codes_.constEnd() ? nullptr : &it.value();
}

const QList<DetailGridModel::Choice>* DetailGridModel::choices(int column) const {
    auto it = choices_.constFind(column);
    return it == choices_.constEnd() ? nullptr : &it.value().choices;
}

Qt::ItemFlags DetailGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = GridColumnsModel::flags(index);
    if (index.isValid() && editable(index)) {
        // A tick column is ticked with a click or Space, never typed into; a column that
        // shows no field of the cursor (a computed name, a button) takes no typing.
        if (!checkBoxColumn(index.column()) && sourceColumn(index.column()) >= 0) f |= Qt::ItemIsEditable;
    } else {
        f &= ~Qt::ItemIsUserCheckable;  // a tick column outside entry cannot be ticked
    }
    return f;
}

QVariant DetailGridModel::data(const QModelIndex& index, int role) const {
    if (dateFormat() && role == Qt::EditRole && isDateColumn(index.column())) return GridColumnsModel::data(index, Qt::DisplayRole);
    const QString m = mask(index.column());
    if (role == Qt::DisplayRole && !m.isEmpty()) {
        const QVariant raw = GridColumnsModel::data(index, Qt::EditRole);
        if (auto n = text::Decimal::parse(raw.toString().trimmed().toStdString()))
            return QString::fromStdString(text::formatMask(*n, m.toStdString()));
    }
    return GridColumnsModel::data(index, role);
}

bool DetailGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editable(index)) return false;
    if (role == Qt::CheckStateRole) {
        if (cellCheck && !cellCheck(index.column(), value.toInt() == Qt::Checked)) return false;
        if (cellAboutToBeWritten) cellAboutToBeWritten(index);
        if (!GridColumnsModel::setData(index, value, role)) return false;
        if (cellWritten) cellWritten(index);
        return true;
    }
    if (role != Qt::EditRole) return false;
    QVariant written = value;
    if (dateFormat() && isDateColumn(index.column())) {
        const auto date = text::parseEnteredDate(value.toString().trimmed().toStdString(), *dateFormat());
        if (!date) return false;
        written = QString::fromStdString(date->storageText());
    }
    const QString m = mask(index.column());
    if (!m.isEmpty()) {
        const auto n = text::parseMask(value.toString().toStdString(), m.toStdString());
        if (!n) return false;
        written = QString::fromStdString(n->toString());
    }
    if (auto it = choices_.constFind(index.column()); it != choices_.constEnd()) {
        const QString typed = written.toString().trimmed();
        const auto listed = [&](const Choice& c) { return c.value.trimmed() == typed; };
        const bool none = typed.isEmpty() || typed == it->blank;
        if (!none && std::none_of(it->choices.begin(), it->choices.end(), listed)) {
            if (choiceRefused) choiceRefused(index.column(), typed);
            return false;
        }
        if (typed.isEmpty()) written = it->blank;
    }
    if (codeColumn(index.column()) && codeCheck && !codeCheck(index.column(), written.toString())) return false;
    if (cellCheck && !cellCheck(index.column(), written)) return false;
    if (cellAboutToBeWritten) cellAboutToBeWritten(index);
    if (!GridColumnsModel::setData(index, written, role)) return false;
    if (cellWritten) cellWritten(index);
    return true;
}

bool DetailGridModel::setPicked(const QModelIndex& index, const QString& code) {
    if (!editable(index)) return false;
    if (cellAboutToBeWritten) cellAboutToBeWritten(index);
    if (!GridColumnsModel::setData(index, code, Qt::EditRole)) return false;
    if (cellWritten) cellWritten(index);
    return true;
}

}  // namespace orlex::framework
