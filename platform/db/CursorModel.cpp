// The cursor as a table model: one column per field, one row per visible record.
#include <QString>

#include "platform/db/Cursor.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"

namespace orlex::db {

using namespace cursorops;

// Presents the cursor to Qt views as a flat table, keeping the row at s.ghost out of sight. Row
// positions in s.rows and model rows differ by one past the ghost, so reads, edits and pointer
// moves go through the two mapping functions here. Edits first move the record pointer to the
// edited row and then write through replace, which takes no row of its own.
int cursorops::modelRowOf(const CursorState& s, long index) {
    if (index < 0 || index >= static_cast<long>(s.rows.size()) || index == s.ghost) return -1;
    return static_cast<int>(s.ghost >= 0 && index > s.ghost ? index - 1 : index);
}

// Inverse of modelRowOf: with the ghost at 2, model row 1 stays 1 and model row 2 becomes index 3.
// It checks no range, so callers compare the row with rowCount first.
long cursorops::indexOfModelRow(const CursorState& s, int row) {
    return s.ghost >= 0 && row >= s.ghost ? row + 1 : row;
}

int Cursor::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(state_->rows.size()) - (state_->ghost >= 0 ? 1 : 0);
}

int Cursor::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(state_->fields.size());
}

QVariant Cursor::data(const QModelIndex& idx, int role) const {
    // The bounds must hold before valueAt, which indexes the rows and values directly.
    if (!idx.isValid() || idx.row() >= rowCount() || idx.column() >= columnCount()) return {};
    CursorState& s = *state_;
    const Value& v = valueAt(s, indexOfModelRow(s, idx.row()), static_cast<std::size_t>(idx.column()));
    if (role == Qt::DisplayRole) return QString::fromStdString(v.display());
    if (role == Qt::EditRole) {
        switch (v.kind()) {
        // Sent as text with the field's own decimals, so the editor gets the decimal digits and
        // not a rounded double.
        case ValueKind::Numeric: return QString::fromStdString(v.number().toString(s.fields[static_cast<std::size_t>(idx.column())].decimals));
        case ValueKind::Logical: return v.logicalValue();
        case ValueKind::Integer: return v.integerValue();
        case ValueKind::Date: return QString::fromStdString(v.dateValue().storageText());
        default: return QString::fromStdString(v.text());
        }
    }
    if (role == Qt::TextAlignmentRole) {
        bool number = v.kind() == ValueKind::Numeric || v.kind() == ValueKind::Integer;
        return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant Cursor::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount()) return {};
        return QString::fromStdString(state_->fields[static_cast<std::size_t>(section)].name);
    }
    return section + 1;
}

Qt::ItemFlags Cursor::flags(const QModelIndex& idx) const {
    if (!idx.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool Cursor::setData(const QModelIndex& idx, const QVariant& value, int role) {
    if (role != Qt::EditRole || !idx.isValid() || idx.row() >= rowCount() || idx.column() >= columnCount()) return false;
    // The pointer moves before the value is parsed, so a number refused below still leaves the
    // cursor on this row.
    goModelRow(idx.row());
    const FieldDef& f = state_->fields[static_cast<std::size_t>(idx.column())];
    const std::string text = value.toString().toStdString();
    Value v;
    switch (f.type) {
    case FieldType::Character: v = Value::character(text); break;
    case FieldType::Memo: v = Value::memo(text); break;
    case FieldType::Numeric: {
        auto d = text::Decimal::parse(text);
        if (!d) return false;
        v = Value::numeric(*d);
        break;
    }
    case FieldType::Integer: v = Value::integer(value.toInt()); break;
    case FieldType::Logical: v = Value::logical(value.toBool()); break;
    case FieldType::Date: v = Value::character(text); break;
    }
    return replace(f.name, v).ok();
}

void Cursor::resetRows(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
}

int Cursor::currentModelRow() const { return modelRowOf(*state_, state_->pos); }

void Cursor::goModelRow(int row) {
    CursorState& s = *state_;
    if (row < 0 || row >= rowCount()) return;
    long target = indexOfModelRow(s, row);
    if (target == s.pos) return;
    // Dropping the ghost closes its gap, so later positions slip down by one. With the ghost at 2,
    // model row 3 is index 4 now and index 3 afterwards.
    if (s.ghost >= 0 && target > s.ghost) --target;
    dropGhost(s);
    s.pos = target;
    s.bof = false;
    Q_EMIT pointerMoved();
}

}  // namespace orlex::db
