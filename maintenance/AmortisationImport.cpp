// The amortisation import's rules.
#include "maintenance/AmortisationImport.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <set>
#include <unordered_set>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/office/CsvReader.h"
#include "platform/office/ImportFileReader.h"
#include "platform/script/CaseInsensitivePath.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "platform/text/TextDecode.h"

namespace orlex::maintenance {

namespace {

constexpr std::size_t kValueCharacters = 100;  // each value is read as at most this much text
constexpr int kAssetWidth = 20;

// The first `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size() && n < count; ++n) {
        // Steps over the lead byte, then over the continuation bytes (10xxxxxx) that belong to the
        // same character.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

// Numbers are checked against the widths of the fields they are written to.
struct NumberField {
    const char* name;
    int width;
    int decimals;  // the value's decimals: 0 for whole numbers
    // The width check uses these decimals, because the point and the stored decimals take up room
    // in the field too. For secno (width 5, one stored decimal) 999 becomes "999.0" and fits,
    // while 1000 becomes "1000.0", six characters, and overflows.
    int storedDecimals;
};

// Reads one file's row cell by cell, noting what it cut, could not make out or could not fit.
class RowReader {
public:
    // The reader keeps references only, so the row and the notes must outlive it. One reader
    // serves one row.
    RowReader(const office::SheetRow& row, ConversionNotes& notes) : row_(row), notes_(notes) {}

    std::string raw(std::size_t column) const {
        // A row shorter than the expected columns is allowed: a missing cell reads like an empty
        // one. The cut to 100 characters comes before the trim, so leading blanks count towards
        // it.
        const auto& cell = column < row_.cells.size() ? row_.cells[column] : std::nullopt;
        return cell ? text::alltrim(firstCharacters(cell->text, kValueCharacters)) : std::string();
    }
    std::string assetNumber() {
        const std::string value = raw(0);
        std::string fitted = text::rtrim(text::big5Cut(value, kAssetWidth));
        // The value is already trimmed, so a shorter result means the Big5 cut really dropped
        // something. Eleven Chinese characters take 22 Big5 bytes and are cut to ten, with a note.
        if (fitted.size() < value.size()) note(notes_.cut, "astno");
        return fitted;
    }
    // A value that does not begin with a number counts as 0.
    text::Decimal number(std::size_t column, const NumberField& f) {
        const std::string t = raw(column);
        text::Decimal n = text::val(t).rounded(f.decimals);
        // A zero is noted only when the text is not itself a number: "0" and an empty cell pass
        // silently, "abc" is stored as 0 and noted. Text such as "12x" yields 12 without a note.
        if (!t.empty() && n.isZero() && !text::Decimal::parse(t)) note(notes_.notMadeOut, f.name);
        // The unfitting number is still returned; the note is what later makes importAmortisation
        // refuse the whole run.
        if (int(n.toString(f.storedDecimals).size()) > f.width) note(notes_.overflows, f.name);
        return n;
    }
    // Year/month/day with a four-digit year; anything else is the empty date.
    text::Date date(std::size_t column, const char* name) {
        const std::string t = raw(column);
        // An empty cell is a legitimate empty date, so it returns before the check that would note
        // it as not made out.
        if (t.empty()) return {};
        if (auto d = parseDate(t)) return *d;
        note(notes_.notMadeOut, name);
        return {};
    }

private:
    // Accepts "2024/3/5" and "2024/03/05". "113/3/5" fails on the year's digit count, "2024/3" on
    // the missing part, and a trailing blank cannot occur because raw has trimmed the text.
    static std::optional<text::Date> parseDate(const std::string& t) {
        int parts[3] = {0, 0, 0};
        std::size_t digits[3] = {0, 0, 0}, part = 0;
        for (char c : t) {
            if (c == '/') {
                if (++part > 2) return std::nullopt;
            } else if (c >= '0' && c <= '9') {
                // Limiting the digits before adding them also keeps the int from overflowing on a
                // long run of digits.
                if (++digits[part] > (part == 0 ? 4u : 2u)) return std::nullopt;
                parts[part] = parts[part] * 10 + (c - '0');
            } else {
                return std::nullopt;
            }
        }
        if (part != 2 || digits[0] != 4 || digits[1] == 0 || digits[2] == 0) return std::nullopt;
        return text::Date::make(parts[0], parts[1], parts[2]);
    }
    void note(std::vector<std::string>& list, const char* field) {
        list.push_back("第" + std::to_string(row_.line) + "行 " + field);
    }

    const office::SheetRow& row_;
    ConversionNotes& notes_;
};

constexpr NumberField kPeriods[] = {{"depsec", 4, 0, 0}, {"donesec", 4, 0, 0}, {"nodosec", 4, 0, 0}};
constexpr NumberField kSecno{"secno", 5, 0, 1};
constexpr NumberField kAmounts[] = {
    {"initdep", 14, 4, 4}, {"depcost", 14, 4, 4}, {"accdep", 14, 4, 4}, {"baldep", 14, 4, 4}};

// A period as the schedule's tag compares it.
std::string periodKey(const std::string& astno, const text::Decimal& secno) {
    // The separator keeps asset and period apart: without it asset "A1" with period 2 and asset
    // "A" with period 12 would both give "A12.0". One fixed decimal makes equal periods give equal
    // text, whether read from the file or the table.
    return astno + '\x1f' + secno.toString(1);
}

// Keeps message boxes short: 25 lines with a limit of 20 give the first 20 and a closing "...".
std::string joined(const std::vector<std::string>& lines, std::size_t most) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < most; ++i) out += (i ? "\n" : "") + lines[i];
    if (lines.size() > most) out += "\n...";
    return out;
}

}  // namespace

// These entries are display text only. convertPlans reads by fixed column numbers, so a column
// moved here must be moved there too.
const std::vector<AmortisationColumn>& planColumns() {
    static const std::vector<AmortisationColumn> c = {
        {"astno", "財產編號"},
        {"depsec", "總期數,例耐用年限為3年,則總期數=3x12=36"},
        {"donesec", "已折期數"},
        {"nodosec", "剩餘期數=總期數-已折期數"},
    };
    return c;
}

// The order matches the column numbers 0 to 8 in convertSchedule and has to change together with
// them.
const std::vector<AmortisationColumn>& scheduleColumns() {
    static const std::vector<AmortisationColumn> c = {
        {"astno", "財產編號"},
        {"secno", "期別:請輸入數字,此數字應等於已折期數"},
        {"bdepdate", "起始日期"},
        {"edepdate", "終止日期"},
        {"depdate", "攤提日期"},
        {"initdep", "資產總值"},
        {"depcost", "本期折舊費用"},
        {"accdep", "本期累積折舊"},
        {"baldep", "期未帳面=資產總值-本期累折"},
    };
    return c;
}

// The three period counts are taken as the file gives them; nodosec is not worked out from the
// other two.
std::vector<PlanRow> convertPlans(const std::vector<office::SheetRow>& rows, ConversionNotes& notes) {
    std::vector<PlanRow> out;
    for (const office::SheetRow& row : rows) {
        RowReader r(row, notes);
        // Tested before any other cell is read, so a blank line or a remark without an asset
        // number adds no notes.
        if (r.raw(0).empty()) continue;
        PlanRow p;
        p.line = row.line;
        p.astno = r.assetNumber();
        p.depsec = r.number(1, kPeriods[0]);
        p.donesec = r.number(2, kPeriods[1]);
        p.nodosec = r.number(3, kPeriods[2]);
        out.push_back(std::move(p));
    }
    return out;
}

// Amounts and dates are converted one by one and not compared with each other. Text that is not
// made out still leaves the row in, with 0 or the empty date in that field.
std::vector<ScheduleRow> convertSchedule(const std::vector<office::SheetRow>& rows, ConversionNotes& notes) {
    std::vector<ScheduleRow> out;
    for (const office::SheetRow& row : rows) {
        RowReader r(row, notes);
        if (r.raw(0).empty()) continue;
        ScheduleRow s;
        s.line = row.line;
        s.astno = r.assetNumber();
        s.secno = r.number(1, kSecno);
        s.bdepdate = r.date(2, "bdepdate");
        s.edepdate = r.date(3, "edepdate");
        s.depdate = r.date(4, "depdate");
        s.initdep = r.number(5, kAmounts[0]);
        s.depcost = r.number(6, kAmounts[1]);
        s.accdep = r.number(7, kAmounts[2]);
        s.baldep = r.number(8, kAmounts[3]);
        out.push_back(std::move(s));
    }
    return out;
}

// Works in two stages. All existing keys are read and every decision is made in memory first; then
// one transaction deletes the replaced assets and inserts the chosen rows. The counts are set
// during the first stage, so after a failed or stopped write they tell what was intended, not what
// is stored.
db::DbResult applyAmortisation(db::DataSession& session, const std::vector<PlanRow>& plans,
                               const std::vector<ScheduleRow>& schedule, ExistingKey mode, AmortisationCounts* counts,
                               const WriteProgress& progress) {
    AmortisationCounts local;
    AmortisationCounts& n = counts ? *counts : local;
    n = {};
    n.plansRead = long(plans.size());
    n.itemsRead = long(schedule.size());

    db::DbResult read;
    std::unordered_set<std::string> planned;
    if (db::Cursor* c = session.query("SELECT astno FROM asprice", {}, "aspin_plans", &read)) {
        // Trailing blanks are stripped so that stored keys compare equal to the imported numbers,
        // which assetNumber has trimmed the same way.
        for (c->goTop(); !c->eof(); c->skip()) planned.insert(text::rtrim(c->value(0).text()));
        session.close("aspin_plans");
    }
    if (!read.ok()) return read;

    // The transferred periods of every asset: a replacement would drop them from the plan
    // while the ledger holds their vouchers.
    std::map<std::string, std::vector<text::Decimal>> transferred;
    // Skip mode replaces nothing, so it has no need of the transferred periods. The order by secno
    // is the order in which a refused asset's periods are listed.
    if (mode != ExistingKey::Skip) {
        if (db::Cursor* c = session.query("SELECT astno, secno FROM aspitem WHERE accmark = 1 ORDER BY secno", {},
                                          "aspin_transferred", &read)) {
            for (c->goTop(); !c->eof(); c->skip()) transferred[text::rtrim(c->value(0).text())].push_back(c->value(1).number());
            session.close("aspin_transferred");
        }
        if (!read.ok()) return read;
    }

    // The decision per asset, by the first plan row of each.
    std::vector<const PlanRow*> added;
    std::set<std::string> replaced;
    std::unordered_set<std::string> kept, seen;
    for (const PlanRow& p : plans) {
        // The asset is marked as seen whatever is decided for it, so its later rows count as
        // skipped even if the first was refused. With A1 already planned, replace mode and the
        // rows A1, A1, B2 give one replaced, one skipped and one added.
        if (!seen.insert(p.astno).second) {
            ++n.plansSkipped;
            continue;
        }
        if (planned.count(p.astno)) {
            if (mode == ExistingKey::Skip) {
                kept.insert(p.astno);
                ++n.plansSkipped;
                continue;
            }
            // A single transferred period is enough to keep the whole asset. Putting it in `kept`
            // also makes the schedule loop below drop its imported rows, so old and new periods
            // are not mixed.
            if (auto held = transferred.find(p.astno); held != transferred.end()) {
                kept.insert(p.astno);
                ++n.plansRefused;
                for (const text::Decimal& secno : held->second) n.transferred.push_back(p.astno + " 期別 " + secno.toString(0));
                continue;
            }
            replaced.insert(p.astno);
            ++n.plansReplaced;
        } else {
            ++n.plansAdded;
        }
        // Only pointers are collected; they stay valid because the caller's vector is not changed
        // during the call.
        added.push_back(&p);
    }

    // The periods held after the deletions: every row of an asset not replaced.
    std::unordered_set<std::string> held;
    if (db::Cursor* c = session.query("SELECT astno, secno, accmark FROM aspitem", {}, "aspin_items", &read)) {
        for (c->goTop(); !c->eof(); c->skip()) {
            const std::string astno = text::rtrim(c->value(0).text());
            // Rows of a replaced asset will be deleted, so their periods must not block the
            // imported ones. If A1 is replaced and holds period 3, an imported period 3 of A1 goes
            // in.
            if (replaced.count(astno)) continue;
            held.insert(periodKey(astno, c->value(1).number()));
        }
        session.close("aspin_items");
    }
    if (!read.ok()) return read;
    std::vector<const ScheduleRow*> items;
    for (const ScheduleRow& s : schedule) {
        // The insert both tests and records the period, so a second imported row for the same
        // asset and period is dropped as well. A schedule row needs no plan row in the file: for
        // an asset the plan file does not name, only the period decides.
        if (kept.count(s.astno) || !held.insert(periodKey(s.astno, s.secno)).second) {
            ++n.itemsSkipped;
            continue;
        }
        items.push_back(&s);
    }
    n.itemsAdded = long(items.size());

    constexpr long kReportEvery = 20000;
    const long total = long(added.size() + items.size());
    long written = 0;
    bool stopped = false;
    // Called once per row about to be inserted, over both tables together. 45000 rows make it
    // report at 20000 and 40000. Once progress has said no, it is not asked again and each further
    // call returns false.
    const auto goOn = [&] {
        if (progress && !stopped && ++written % kReportEvery == 0) stopped = !progress(written, total);
        return !stopped;
    };
    // Everything up to the commit hangs on this guard: an early return below leaves it uncommitted
    // and the work is rolled back.
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return tx.beginResult();
    auto next = replaced.begin();
    // The deletions must come before the inserts, or the old and new plans of an asset would stand
    // side by side. The callback hands over one key per call and returns false when the set is
    // used up.
    auto gone = db::deleteByKey(session, "asprice", "astno", [&](std::vector<db::Value>& row) {
        if (next == replaced.end()) return false;
        row = {db::Value::character(*next++)};
        return true;
    });
    if (!gone.ok()) return gone.result;
    for (const std::string& astno : replaced) {
        db::Params p;
        p.set("astno", db::Value::character(astno));
        // An asset has many schedule rows, so they are removed by a condition on astno alone, one
        // asset at a time.
        if (auto w = db::deleteWhere(session, "aspitem", "astno = :astno", p); !w.ok()) return w.result;
    }
    std::size_t at = 0;
    auto w = db::insertRows(session, "asprice", {"astno", "deptype", "sectype", "depsec", "donesec", "nodosec"},
                            [&](std::vector<db::Value>& row) {
                                // The end of the list is tested first, so goOn counts real rows
                                // only. Returning false ends the insert without an error, in the
                                // same way for a stop as for the end of the rows.
                                if (at >= added.size() || !goOn()) return false;
                                const PlanRow& p = *added[at++];
                                row = {db::Value::character(p.astno), db::Value::numeric(1), db::Value::numeric(2),
                                       db::Value::numeric(p.depsec), db::Value::numeric(p.donesec),
                                       db::Value::numeric(p.nodosec)};
                                return true;
                            });
    if (!w.ok()) return w.result;
    at = 0;
    // `at` starts again for the second list, while `written` runs on. Posted rows (depmark 1) are
    // the ones AccumulatedCheck takes an asset's accumulated depreciation from.
    w = db::insertRows(session, "aspitem",
                       {"astno", "secno", "bdepdate", "edepdate", "depdate", "initdep", "depcost", "accdep", "baldep",
                        "depmark"},
                       [&](std::vector<db::Value>& row) {
                           if (at >= items.size() || !goOn()) return false;
                           const ScheduleRow& s = *items[at++];
                           row = {db::Value::character(s.astno), db::Value::numeric(s.secno),
                                  db::Value::date(s.bdepdate),   db::Value::date(s.edepdate),
                                  db::Value::date(s.depdate),    db::Value::numeric(s.initdep),
                                  db::Value::numeric(s.depcost), db::Value::numeric(s.accdep),
                                  db::Value::numeric(s.baldep),  db::Value::numeric(1)};
                           return true;
                       });
    if (!w.ok()) return w.result;
    // A stopped insert reports success, so the stop has to be caught here, before the commit, or a
    // partial import would be stored. The call with total for both numbers is the last chance to
    // give up, and it is made even when there is nothing to write.
    if (stopped || (progress && !progress(total, total))) return db::DbResult::failure(db::DbCode::Busy, "the import was stopped");
    return tx.commit();
}

// A path that exists as typed is returned unchanged; otherwise a relative one is looked up from
// the current directory. A directory does not count as a match.
std::string locateImportFile(const std::string& typed) {
    const QString path = QString::fromStdString(typed);
    if (path.isEmpty()) return {};
    if (QFileInfo(path).isFile()) return typed;
    const QString found = script::CaseInsensitivePath::resolve(QDir::currentPath(), path);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found.toStdString() : std::string();
}

AmortisationResult importAmortisation(db::DataSession& session, const AmortisationRequest& request) {
    AmortisationResult out;
    const auto finish = [&](AmortisationResult::Status status, std::string message) {
        out.status = status;
        out.message = std::move(message);
        return out;
    };
    // The checks run from cheapest to dearest, and each returns before the database is touched.
    if (text::alltrim(request.method) != "0")
        return finish(AmortisationResult::Status::WrongMethod, "S 此攤提匯入功能攤提方式需採用平均法才行,請至參數做調整");
    const std::string planFile = locateImportFile(request.planPath);
    if (planFile.empty()) return finish(AmortisationResult::Status::NoPlanFile, "S 主檔路徑輸入錯誤,請檢查");
    const std::string scheduleFile = locateImportFile(request.schedulePath);
    if (scheduleFile.empty()) return finish(AmortisationResult::Status::NoScheduleFile, "S 明細檔路徑輸入錯誤,請檢查");

    // An empty file holds no rows; one that cannot be read stops the run.
    const auto readRows = [&request](const std::string& file, office::SheetRead& read) {
        if (QFileInfo(QString::fromStdString(file)).size() == 0) return true;
        std::string bytes;
        if (!office::readFileBytes(file, &bytes, &read.failure)) return false;
        const text::DecodedText decoded = text::decodeUtf8OrBig5(bytes);
        // The row callback accepts every row, so a false result from the parser is taken as a stop
        // asked for by request.reading.
        read.stopped = !office::CsvReader::parse(decoded.text, true, [&read](office::SheetRow&& row) {
            read.rows.push_back(std::move(row));
            return true;
        }, request.reading);
        return true;
    };
    office::SheetRead scheduleRead, planRead;
    if (!readRows(scheduleFile, scheduleRead))
        return finish(AmortisationResult::Status::Unreadable, "W匯入檔案無法讀取:" + request.schedulePath + " " + scheduleRead.failure);
    if (scheduleRead.stopped) return finish(AmortisationResult::Status::Stopped, {});
    if (!readRows(planFile, planRead))
        return finish(AmortisationResult::Status::Unreadable, "W匯入檔案無法讀取:" + request.planPath + " " + planRead.failure);
    if (planRead.stopped) return finish(AmortisationResult::Status::Stopped, {});

    ConversionNotes scheduleNotes, planNotes;
    const std::vector<ScheduleRow> schedule = convertSchedule(scheduleRead.rows, scheduleNotes);
    const std::vector<PlanRow> plans = convertPlans(planRead.rows, planNotes);
    // One number too wide in either file refuses both, before any write. Cut and unrecognised
    // values do not stop the run; they are listed in the closing message.
    if (!planNotes.overflows.empty() || !scheduleNotes.overflows.empty()) {
        std::string where;
        if (!planNotes.overflows.empty()) where += "\n攤提主檔 數值超過欄位寬度:\n" + joined(planNotes.overflows, 20);
        if (!scheduleNotes.overflows.empty()) where += "\n攤提明細 數值超過欄位寬度:\n" + joined(scheduleNotes.overflows, 20);
        return finish(AmortisationResult::Status::BadData, "W匯入資料有誤,未更新任何資料" + where);
    }
    // A stop and a database error both come back as a failed result. This flag tells them apart,
    // and so it is tested before written.ok(). Without request.writing it stays false.
    bool writeStopped = false;
    const db::DbResult written = applyAmortisation(session, plans, schedule, request.mode, &out.counts, [&](long done, long total) {
        writeStopped = request.writing && !request.writing(done, total);
        return !writeStopped;
    });
    if (writeStopped) return finish(AmortisationResult::Status::Stopped, {});
    if (!written.ok()) return finish(AmortisationResult::Status::Failed, "S存檔不成功,請重存!");

    const AmortisationCounts& c = out.counts;
    std::string message = "S 更新完成\n攤提主檔: 讀入 " + std::to_string(c.plansRead) + " 筆, 新增 " +
                          std::to_string(c.plansAdded) + " 筆, 取代 " + std::to_string(c.plansReplaced) + " 筆, 略過 " +
                          std::to_string(c.plansSkipped) + " 筆" +
                          (c.plansRefused > 0 ? ", 拒絕取代 " + std::to_string(c.plansRefused) + " 筆" : std::string()) +
                          "\n攤提明細: 讀入 " + std::to_string(c.itemsRead) +
                          " 筆, 新增 " + std::to_string(c.itemsAdded) + " 筆, 略過 " + std::to_string(c.itemsSkipped) + " 筆";
    // Adds a heading for a file only when that file has notes of the kind, at most 20 lines each.
    const auto listed = [&](const char* heading, const std::vector<std::string>& plan, const std::vector<std::string>& items) {
        if (!plan.empty()) message += std::string("\n攤提主檔 ") + heading + ":\n" + joined(plan, 20);
        if (!items.empty()) message += std::string("\n攤提明細 ") + heading + ":\n" + joined(items, 20);
    };
    if (!c.transferred.empty())
        message += "\n下列期別已轉入會計,其資產未取代(原攤提資料保留):\n" + joined(c.transferred, 20);
    listed("截斷", planNotes.cut, scheduleNotes.cut);
    listed("無法辨識(存為0或空白日期)", planNotes.notMadeOut, scheduleNotes.notMadeOut);
    return finish(AmortisationResult::Status::Done, std::move(message));
}

}  // namespace orlex::maintenance
