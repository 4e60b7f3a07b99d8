// Asset numbers under the eight numbering modes: the layouts, the counter each mode
// counts under, and the preview (at New) and take (at Save) through the keyed counters
// asfseqno1 / asfseqno2 or, in mode 0, the one-row document counter. A take runs under the
// counter table's lock before the card's save begins and skips numbers a live asset holds.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace orlex::core { class AppState; class DocumentNumbers; }
namespace orlex::db { class DataSession; }

namespace orlex::assets {

constexpr int kAssetNumberWidth = 20;

// The settings the numbering reads: mark 300, mark 301, mark 350 and mark2 54.
struct NumberingMarks {
    int mode = 0;
    QString letter;                 // as stored (one character, may be blank)
    bool categoryFive = false;      // mode 5 takes 5 characters of the category, else 4
    bool nameFromCategory = false;  // modes 3, 4, 5 name a new asset after its category
    static NumberingMarks from(const core::AppState& state);
};

// The codes a number is built from: the card's category, classification and the
// hidden letter of mode 5.
struct NumberSource {
    QString category, classification, letter;
};

struct CounterKey {
    std::string table;     // "asfseqno1" or "asfseqno2"
    std::string keyField;  // "asfixno" or "kindno"
    QString key;           // trimmed code or composite prefix
    int width = 0;         // serial digits
};

class AssetNumbering {
public:
    explicit AssetNumbering(NumberingMarks marks) : marks_(std::move(marks)) {}
    const NumberingMarks& marks() const { return marks_; }

    // Modes 2 to 7; nullopt for modes 0 and 1.
    std::optional<CounterKey> counterKey(const NumberSource& source) const;
    // The number of modes 2 to 7 for the serial.
    QString number(const NumberSource& source, long serial) const;
    // Category's first 4 or 5 characters + letter + classification's first 5.
    static QString compositePrefix(const QString& category, const QString& letter, const QString& classification,
                                   bool categoryFive);
    // The Save refusal of a blank code for the mode, or empty.
    QString blankRefusal(const NumberSource& source) const;
    // The prompt the mode opens at New: "astnoasf", "astnokind", "astnokindlt" or empty.
    QString prompt() const;

private:
    NumberingMarks marks_;
};

// The counter tables' allocator. type 1 takes (stores last + tot as `seqlen` digits),
// any other value only reads. Returns the serial stored before the call (0 without a
// row), or nullopt with a message when the table cannot be read or written.
std::optional<long> getbotn(db::DataSession& session, const std::string& table, const std::string& keyField,
                            const std::string& seqField, const QString& key, long tot, int seqlen, int type,
                            QString* error = nullptr);

struct AssetNumber {
    enum class Status { Ok, Refused, Failed };
    Status status = Status::Failed;
    QString number;
    QString message;  // why, when not Ok (a message-box text with its kind letter)
    bool ok() const { return status == Status::Ok; }
};

// Preview and take for the card. `documents` serves mode 0 (it shows its own refusals) and
// may be null under the other modes.
class AssetNumberer {
public:
    AssetNumberer(db::DataSession& session, core::DocumentNumbers* documents, AssetNumbering numbering)
        : session_(session), documents_(documents), numbering_(std::move(numbering)) {}

    const AssetNumbering& numbering() const { return numbering_; }
    // The proposal for a new card; nothing stored. Mode 1 returns an empty number.
    AssetNumber preview(const NumberSource& source);
    // The number for a save: refused on a blank code, a serial past 10^w - 1 or a number
    // wider than astno, with no counter touched. Mode 1 returns `typed`.
    AssetNumber take(const NumberSource& source, const QString& typed = {});
    // Whether an asset in the register holds the number. The save asks it inside its own
    // transaction, before the insert, whatever the mode.
    bool inUse(const QString& number) const;

private:
    AssetNumber keyed(const NumberSource& source, bool store);
    AssetNumber document(bool store);

    db::DataSession& session_;
    core::DocumentNumbers* documents_;
    AssetNumbering numbering_;
};

}  // namespace orlex::assets
