// A work area: the rows of a table, a named view or a query, with a record pointer,
// an order, buffering and the table commands. View and query cursors are snapshots
// until re-queried. It is a table model, so a grid binds to it; the grid's current row
// is the pointer.
//
// A table cursor holds the record numbers of its rows in the current order (read in one
// query in that order) and fetches field values in windows: a few rows around a row it
// jumps to, 128 rows on in the direction of a walk or a scrolling grid; it keeps a few
// windows, and every row it changed.
//
// Freshness: a table cursor sees what other connections and workstations committed. It
// asks whether any committed (and if so reads its order again, the pointer staying on
// its row) at goTop, goBottom, goRecord, seek, locate, count, deleteWhere, appendBlank,
// refresh and requery, and when a skip leaves the block of 128 positions around the
// place of the last check. Moves inside that block make no file-system call and show
// the values the cursor holds. A window fetched later shows the rows as committed then.
// Before an unbuffered replace the row is read again when another connection committed
// (a buffered change is checked against the table when it is written). Writes through this session (any
// of its cursors or the set-based writes) show at the next move of every cursor.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/CursorTypes.h"
#include "platform/db/DbResult.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"

namespace orlex::db {

class DataSession;
struct CursorState;

class Cursor : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Table, View, Query };

    ~Cursor() override;

    const std::string& alias() const;
    Kind kind() const;
    // Table cursors: the table's name as the catalog writes it ("ASTKIND"); views: the
    // view's name; queries: the alias.
    const std::string& sourceName() const;
    DataSession& session() const;

    // ---- fields
    const std::vector<FieldDef>& fields() const;
    int fieldIndex(std::string_view name) const;  // -1 when absent
    const FieldDef* field(std::string_view name) const;

    // ---- pointer
    void goTop();
    void goBottom();
    // Any row of the table by record number, also a deleted one; false (pointer at EOF)
    // when there is none.
    bool goRecord(std::int64_t recno);
    // Moves n rows in the current order; past the end sets EOF, before the start BOF
    // (the pointer then stays on the first row).
    void skip(long rows = 1);
    bool bof() const;
    bool eof() const;
    // Record number of the current row (the rowid; appended buffered rows have negative
    // numbers); 0 at EOF.
    std::int64_t recno() const;
    // 0-based position in the current order, -1 at EOF.
    long position() const;
    // Visible rows (deleted ones hidden), and every row of the table including deleted
    // ones (the same as count() for view and query cursors).
    long count() const;
    long countWithDeleted() const;

    // ---- order, seek, locate
    // Order by a tag of the table; "" for record-number order. A tag the table does not
    // have is a fault in the caller: it fails and goes to the unknown-tag handler.
    DbResult setOrder(const std::string& tag);
    // Told of every order asked by a tag the table lacks (table name, tag). Without one
    // installed, the fault is written to stderr and the process aborts, so a test run
    // that reaches it fails. Returns the handler it replaces.
    using UnknownTagHandler = std::function<void(const std::string& table, const std::string& tag)>;
    static UnknownTagHandler setUnknownTagHandler(UnknownTagHandler handler);
    const std::string& order() const;
    // Seek on the current tag's key: text keys compare in the Big5 order with trailing
    // blanks ignored; a composite key is given as its padded text. A miss leaves EOF
    // for Exact; Soft leaves the first greater key (EOF when none). Returns found().
    bool seek(const Value& key, SeekMode mode = SeekMode::Exact);
    bool found() const;
    // Searches from the first row in the current order for the first row that fulfils
    // the predicate; leaves the pointer on it, or at EOF.
    bool locate(const std::function<bool(const Cursor&)>& predicate);
    // The same with an SQL condition over the fields (":name" parameters allowed).
    bool locate(const std::string& sqlCondition, const Params& params = {}, DbResult* error = nullptr);
    // Continues the last locate after the current row.
    bool continueLocate();

    // ---- values of the current row (null at EOF)
    Value value(std::string_view field) const;
    Value value(int column) const;
    // The value as fetched (buffered cursors) and as it stands now in the buffer.
    Value oldValue(std::string_view field) const;
    Value curValue(std::string_view field) const { return value(field); }
    Record scatter() const;
    // Writes every field the record names that the cursor has; other names are ignored.
    DbResult gather(const Record& record);
    // A value that does not fit is refused naming table and field; text is cut to its
    // Big5 width at a character boundary.
    DbResult replace(std::string_view field, const Value& value);

    DbResult appendBlank();
    DbResult deleteRecord();  // the current row
    DbResult recall();        // the current row
    bool isDeleted() const;   // the current row
    // Deletes every visible row that fulfils the condition (all rows when empty).
    DbResult deleteWhere(const std::string& sqlCondition = {}, const Params& params = {});

    // ---- buffering
    DbResult setBuffering(Buffering mode);  // refused while changes are pending
    Buffering buffering() const;
    bool hasPendingChanges() const;
    RowState rowState() const;                  // of the current row
    bool fieldChanged(std::string_view field) const;  // of the current row
    // Writes the buffered changes: updates and deletes of fetched rows first, then the
    // appended rows. Conflict when a row changed or vanished meanwhile (unless forced),
    // KeyClash on a duplicate primary key. A failed update writes nothing of this cursor.
    DbResult tableUpdate(UpdateScope scope = UpdateScope::AllRows, bool force = false);
    // Drops buffered changes: edits are undone, appended rows removed, deleted ones back.
    void tableRevert(UpdateScope scope = UpdateScope::AllRows);

    // ---- views
    void setParameterProvider(ParameterProvider provider);
    // Re-reads the view (or query) with its parameter read afresh; the pointer goes to
    // the first row. Refused while changes are pending.
    DbResult requery();
    // Re-reads a table cursor from the table, keeping the pointer on the same row.
    void refresh();

    // ---- copy and append
    // Field-name line, then one line per visible row; texts quoted and right-trimmed,
    // memo fields left out. Written as UTF-8.
    DbResult copyToCsv(const std::filesystem::path& file) const;
    // Appends every visible row of the source, matching fields by name without regard to
    // case and converting types; a field only the target has stays empty.
    AppendReport appendFrom(const Cursor& source);

    // ---- table maintenance (table cursors; the session must hold no other change)
    DbResult pack();     // removes deleted rows
    DbResult reindex();  // rebuilds the table's tags; needs the container exclusively or the table's lock
    DbResult zap();      // removes every row

    // ---- model
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Model row of the current record (-1 at EOF); moving the grid calls goModelRow.
    int currentModelRow() const;
    void goModelRow(int row);

Q_SIGNALS:
    void pointerMoved();

private:
    friend class DataSession;
    friend class CursorFactory;
    explicit Cursor(std::unique_ptr<CursorState> state);
    // Replaces the rows as one model reset.
    void resetRows(const std::function<void()>& change);
    std::unique_ptr<CursorState> state_;
};

}  // namespace orlex::db
