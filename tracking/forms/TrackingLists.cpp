// Declarations of the tracking slips' pick lists, result lists and browse windows.
#include "tracking/forms/TrackingLists.h"

#include <QColor>

#include "core/common/AppState.h"
#include "framework/LookupColumn.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "platform/db/DateTextSql.h"

namespace orlex::tracking {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;

namespace {

// Builds, by name, the columns, captions, sort keys and chooser settings of the list windows over
// the tracking slips, and supplies the SQL and field types behind the browse windows. trackingList
// compares the name with its branches and fills a declaration through one of three builders:
// pickList starts from a registered declaration, while resultList and browseList start from an
// empty one. registerTrackingLists walks trackingListNames and gives each name an opener that
// calls trackingList with a session and the application state. The functions are tied together by
// the name strings alone, so a renamed window has to change in each place that spells it.
GridColumn column(const char* field, const char16_t* header) { return {QString::fromLatin1(field), QString::fromUtf16(header)}; }

// The shown text is not a field of the listed row: the row's code field is the value to find in
// the key column of table, and name is the column to show. With code "chkpno", table "keeper" and
// key "keeperno", the column shows that keeper's keepname.
GridColumn named(db::DataSession& session, const char16_t* header, const char* code, const char* table, const char* key,
                 const char* name) {
    return framework::lookupColumn(session, QString::fromUtf16(header), QString::fromLatin1(code), QString::fromLatin1(table),
                                   QString::fromLatin1(key), QString::fromLatin1(name));
}

// The code field is a parameter because one row can refer to two keepers: the stock-take lists
// call this once with chkpno and once with schkpno.
GridColumn keeperName(db::DataSession& session, const char16_t* header, const char* code) {
    return named(session, header, code, "keeper", "keeperno", "keepname");
}

// toInt gives 0 when the mark holds no number, so a mask is built in that case too.
QString amountMask(const core::AppState& state) {
    return QString::fromStdString(text::getpiccomma(13, state.marks.getmark(201, 1).toInt()));
}

// Copies the declaration that PickListTable holds under this name and replaces only its columns,
// so caption, family and other settings come from the table. A name the table does not hold gives
// a default declaration with nothing but the columns set. As d is a copy, what a caller changes
// afterwards, such as secondChooser, does not reach the table.
PickListDeclaration pickList(const char* name, QList<GridColumn> columns) {
    const PickListDeclaration* declared = framework::PickListTable::find(QString::fromLatin1(name));
    PickListDeclaration d = declared ? *declared : PickListDeclaration{};
    d.columns = std::move(columns);
    return d;
}

// Reads nothing from PickListTable, so whatever is not set here, such as the sort choices, keeps
// its default.
PickListDeclaration resultList(const char* name, const char16_t* caption, QList<GridColumn> columns) {
    PickListDeclaration d;
    d.name = QString::fromLatin1(name);
    d.caption = QString::fromUtf16(caption);
    d.family = PickListDeclaration::Family::Result;
    // Matches the ten characters to which TrackingQuery pads a typed slip number.
    d.keyWidth = 10;
    d.columns = std::move(columns);
    return d;
}

// Sorts by the plain field. The expression stays empty here, and dateSort fills it in afterwards
// for date keys.
SortChoice sort(const char16_t* caption, const char* field) {
    return SortChoice{QString::fromUtf16(caption), QString(), QString::fromLatin1(field), QString()};
}

// A date key sorts and is searched by the date's text in the date format of mark 31, so
// it is in calendar order only under the year-first formats.
SortChoice dateSort(const core::AppState& state, const char16_t* caption, const char* field) {
    // Only the first character of the mark counts. An empty mark is read as '0', which also keeps
    // at(0) from being called on an empty array.
    const QByteArray setting = state.getmark(31, 1).toLatin1();
    const text::DateFormat format = text::dateFormatFromSetting(setting.isEmpty() ? '0' : setting.at(0));
    SortChoice choice = sort(caption, field);
    choice.expression = QString::fromStdString(db::dateTextSql(field, format));
    return choice;
}

// Adds sort choices and their tint to what resultList sets. Each sort field has to be one that
// browseSql delivers for the same window: lookbroutbrs, for example, sorts by keepname, which
// exists only as an alias in its SELECT.
PickListDeclaration browseList(const char* name, const char16_t* caption, QList<GridColumn> columns, QList<SortChoice> sorts) {
    PickListDeclaration d;
    d.name = QString::fromLatin1(name);
    d.caption = QString::fromUtf16(caption);
    d.family = PickListDeclaration::Family::Browse;
    d.keyWidth = 10;
    d.columns = std::move(columns);
    d.sortChoices = std::move(sorts);
    d.sortTint = QColor(128, 255, 128);
    return d;
}

// The lending slip of a return row: its date or expected return date.
GridColumn lendingDate(db::DataSession& session, const char16_t* header, const char* field) {
    // The return row knows its lending slip only by broutno, so each date is a lookup of its own:
    // seekbkin and lookbkin call this once for tradedate and once for bkindate.
    return named(session, header, "broutno", "as_brout", "broutno", field);
}

}  // namespace

// registerTrackingLists registers exactly these names. A new branch in trackingList therefore
// needs an entry here too, and an entry without a branch would get the empty declaration from the
// end of that function.
QStringList trackingListNames() {
    return {QStringLiteral("seekchkas"),    QStringLiteral("seekrisk"),     QStringLiteral("seekbrout"),
            QStringLiteral("seekbkin"),     QStringLiteral("seekasfix"),    QStringLiteral("lookchkas"),
            QStringLiteral("lookrisk"),     QStringLiteral("lookbrout"),    QStringLiteral("lookbkin"),
            QStringLiteral("lookasfix"),    QStringLiteral("lookchkasbrs"), QStringLiteral("lookbroutbrs"),
            QStringLiteral("lookbkinbrs"),  QStringLiteral("lookasfixbrs"), QStringLiteral("lookriskbrs")};
}

// Builds only the declaration asked for. The handBack callbacks of lookchkas and lookrisk keep a
// reference to state, so state must outlive the declarations returned for those two names.
PickListDeclaration trackingList(const QString& name, db::DataSession& s, core::AppState& state) {
    const QString mask = amountMask(state);
    // Shows a field of the asset that the row's astno points to. The lambda refers to s by
    // reference and is used only during this call.
    const auto asset = [&s](const char16_t* header, const char* field) { return named(s, header, "astno", "asset", "astno", field); };
    // ---- pick lists of the slip-number fields
    if (name == QStringLiteral("seekchkas"))
        return pickList("seekchkas", {column("tradeno", u"盤點單號"), column("datadate", u"盤點日期"),
                                      keeperName(s, u"初盤人員", "chkpno"), keeperName(s, u"複盤人員", "schkpno")});
    if (name == QStringLiteral("seekrisk")) {
        // named takes no mask, so the cost column calls lookupColumn directly to pass one.
        GridColumn cost = framework::lookupColumn(s, QStringLiteral("取得成本"), QStringLiteral("astno"), QStringLiteral("asset"),
                                                  QStringLiteral("astno"), QStringLiteral("getcost"), mask);
        return pickList("seekrisk", {column("rtradeno", u"資保編號"), column("datadate", u"建檔日期"), column("astno", u"資產編號"),
                                     asset(u"資產名稱", "astname"), cost});
    }
    if (name == QStringLiteral("seekbrout"))
        return pickList("seekbrout", {column("broutno", u"出借單號"), column("tradedate", u"出借日期"),
                                      column("bkindate", u"預計歸還期"), keeperName(s, u"出借人", "keeperno")});
    if (name == QStringLiteral("seekbkin"))
        return pickList("seekbkin", {column("bkinno", u"歸還單號"), column("broutno", u"出借單號"),
                                     lendingDate(s, u"借出日期", "tradedate"), lendingDate(s, u"預計歸還期", "bkindate"),
                                     column("datadate", u"歸還日期")});
    if (name == QStringLiteral("seekasfix")) {
        // The asset name is the column defined second: its double click chooses, the asset
        // number's does not.
        PickListDeclaration d = pickList("seekasfix", {column("tradeno", u"維修單號"), column("astno", u"資產編號"),
                                                       asset(u"資產名稱", "astname"), column("baddate", u"故障日期")});
        // The index counts from zero: 0 is tradeno, 1 is astno and 2 is the asset name. Moving a
        // column means adjusting this number.
        d.secondChooser = 2;
        return d;
    }
    // ---- result lists of the query windows
    if (name == QStringLiteral("lookchkas")) {
        PickListDeclaration d = resultList("lookchkas", u"盤點單查詢視窗",
                                           {column("tradeno", u"盤點單號"), column("datadate", u"盤點日期"),
                                            keeperName(s, u"初盤人員", "chkpno"), keeperName(s, u"複盤人員", "schkpno")});
        // Writes to the same cTradeno that TrackingQuery::setAnswer fills for the stock-take
        // window.
        d.handBack = [&state](const QString& key) { state.cTradeno = key; };
        return d;
    }
    // Unlike in seekrisk, astname and getcost are plain fields here, so the rows must bring them
    // along. The insurance query in TrackingQuery::confirm does so by joining asset.
    if (name == QStringLiteral("lookrisk")) {
        PickListDeclaration d = resultList("lookrisk", u"資產保險資料瀏覽",
                                           {column("rtradeno", u"資保編號"), column("astno", u"資產編號 "),
                                            column("astname", u"資產名稱"), column("datadate", u"建立日期"),
                                            framework::maskedColumn(QStringLiteral("getcost"), QStringLiteral("取得成本"), mask),
                                            column("risker", u"保險公司"), column("riskno", u"保單號碼")});
        // Insurance numbers have a state field of their own, so a choice here leaves the cTradeno
        // of the other slips untouched.
        d.handBack = [&state](const QString& key) { state.cRtradeno = key; };
        return d;
    }
    // This list and the two after it set no handBack; their choice reaches cTradeno through
    // TrackingQuery::setAnswer.
    if (name == QStringLiteral("lookbrout"))
        return resultList("lookbrout", u"資產出借單查詢視窗",
                          {column("broutno", u"出借單號"), column("tradedate", u"出借日期"), column("bkindate", u"預計歸還期"),
                           keeperName(s, u"出借人", "keeperno")});
    if (name == QStringLiteral("lookbkin"))
        return resultList("lookbkin", u"資產歸還單查詢視窗",
                          {column("bkinno", u"歸還單號"), column("broutno", u"出借單號"), lendingDate(s, u"借出日期", "tradedate"),
                           lendingDate(s, u"預計歸還期", "bkindate"), column("datadate", u"歸還日期")});
    // The asset name is a lookup because the repair query in TrackingQuery::confirm selects from
    // as_asfix without a join.
    if (name == QStringLiteral("lookasfix"))
        return resultList("lookasfix", u"資產維修單查詢視窗",
                          {column("tradeno", u"維修單號"), column("astno", u"資產編號"), asset(u"資產名稱", "astname"),
                           column("baddate", u"故障日期")});
    // ---- browse windows of the record navigators
    if (name == QStringLiteral("lookchkasbrs")) {
        // Both keeper names are plain columns, since browseSql fetches them as chkpname and
        // schkpname for this window.
        PickListDeclaration d = browseList(
            "lookchkasbrs", u"資產盤點資料瀏覽",
            {column("tradeno", u"盤點單號"), column("datadate", u"盤點日期"), column("chkpno", u"初盤人員"),
             column("chkpname", u"初盤人員名稱"), column("schkpno", u"複盤人員"), column("schkpname", u"複盤人員名稱")},
            {sort(u"盤點單號", "tradeno"), sort(u"初盤人員", "chkpno"), sort(u"複盤人員", "schkpno")});
        d.moreChoosers = {2, 3};
        return d;
    }
    // keepname can be a sort key because browseSql delivers it as part of the row.
    if (name == QStringLiteral("lookbroutbrs"))
        return browseList("lookbroutbrs", u"資產出借資料瀏覽",
                          {column("broutno", u"出借單號"), column("tradedate", u"出借日期"), column("keeperno", u"出借人員"),
                           column("keepname", u"人員姓名"), column("okdoc", u"核準文號"), column("bkindate", u"預還日期"),
                           column("rem", u"備註說明")},
                          {sort(u"出借單號", "broutno"), dateSort(state, u"出借日期", "tradedate"), sort(u"出借人員", "keeperno"),
                           sort(u"人員姓名", "keepname"), dateSort(state, u"預還日期", "bkindate"), sort(u"核準文號", "okdoc")});
    if (name == QStringLiteral("lookbkinbrs"))
        return browseList("lookbkinbrs", u"資產歸還資料瀏覽",
                          {column("bkinno", u"歸還單號"), column("datadate", u"歸還日期"), column("broutno", u"出借單號"),
                           column("keeperno", u"出借人員"), column("tradedate", u"借出日期"), column("badnote", u"毀損項目"),
                           column("remnote", u"處理方式")},
                          {sort(u"歸還單號", "bkinno"), dateSort(state, u"歸還日期", "datadate"), sort(u"出借單號", "broutno"),
                           dateSort(state, u"借出日期", "tradedate"), sort(u"出借人員", "keeperno")});
    // The keeper name is a lookup column here: the SELECT for this window brings keeperno but no
    // keepname, so the sort choices offer only the number.
    if (name == QStringLiteral("lookasfixbrs"))
        return browseList("lookasfixbrs", u"資產維修資料瀏覽",
                          {column("tradeno", u"維修單號"), column("datadate", u"建檔日期"), column("baddate", u"故障日期"),
                           column("astno", u"資產編號"), column("astname", u"資產名稱"), column("unit", u"單位"),
                           column("badnote", u"故障內容"), column("badno", u"故障代號"), column("keeperno", u"申請人員"),
                           keeperName(s, u"人員名稱", "keeperno")},
                          {sort(u"維修單號", "tradeno"), dateSort(state, u"建檔日期", "datadate"), dateSort(state, u"故障日期", "baddate"),
                           sort(u"資產編號", "astno"), sort(u"故障代號", "badno"), sort(u"申請人員", "keeperno")});
    if (name == QStringLiteral("lookriskbrs"))
        return browseList("lookriskbrs", u"資產保險單瀏覽",
                          {column("rtradeno", u"資保編號"), column("datadate", u"建檔日期"), column("astno", u"資產編號"),
                           column("astname", u"資產名稱"), column("risker", u"保險公司"), column("riskno", u"保單號碼"),
                           framework::maskedColumn(QStringLiteral("amount"), QStringLiteral("投保金額"), mask),
                           framework::maskedColumn(QStringLiteral("ramount"), QStringLiteral("保險費"), mask),
                           column("rbdate", u"保險起日"), column("redate", u"保險止日")},
                          {sort(u"資保編號", "rtradeno"), dateSort(state, u"建檔日期", "datadate"), sort(u"資產編號", "astno"),
                           sort(u"保險公司", "risker"), sort(u"保單號碼", "riskno")});
    // An unknown name is not reported; the caller gets a default declaration without columns.
    return {};
}

// Each statement has to deliver, under the same names, the fields that the columns and sort
// choices of its window use, hence aliases such as AS rem on the cut texts. Adding a column in
// trackingList usually means adding its field here.
std::string browseSql(const QString& name) {
    // The subqueries with LIMIT 1 give one row per slip even if a keeper number occurs twice, and
    // coalesce turns a missing keeper into an empty name instead of NULL.
    if (name == QStringLiteral("lookchkasbrs"))
        return "SELECT c.tradeno, c.datadate, c.chkpno, c.schkpno, "
               "coalesce((SELECT k.keepname FROM keeper k WHERE k.keeperno = c.chkpno LIMIT 1), '') AS chkpname, "
               "coalesce((SELECT k.keepname FROM keeper k WHERE k.keeperno = c.schkpno LIMIT 1), '') AS schkpname "
               "FROM chkas c ORDER BY c.tradeno COLLATE BIG5";
    if (name == QStringLiteral("lookbroutbrs"))
        return "SELECT b.broutno, b.tradedate, b.keeperno, b.okdoc, b.bkindate, substr(b.rem, 1, 100) AS rem, "
               "coalesce((SELECT k.keepname FROM keeper k WHERE k.keeperno = b.keeperno LIMIT 1), '') AS keepname "
               "FROM as_brout b ORDER BY b.broutno COLLATE BIG5";
    // The LEFT JOIN keeps a return listed when its lending slip is not in as_brout; its dates and
    // keeper number are then ''.
    if (name == QStringLiteral("lookbkinbrs"))
        return "SELECT r.bkinno, r.datadate, r.broutno, substr(r.badnote, 1, 100) AS badnote, "
               "substr(r.remnote, 1, 100) AS remnote, coalesce(b.tradedate, '') AS tradedate, "
               "coalesce(b.keeperno, '') AS keeperno, coalesce(b.bkindate, '') AS bkindate "
               "FROM as_bkin r LEFT JOIN as_brout b ON b.broutno = r.broutno ORDER BY r.bkinno COLLATE BIG5";
    // A repair stays listed when its asset is not in the asset table, with '' as name and unit.
    if (name == QStringLiteral("lookasfixbrs"))
        return "SELECT f.tradeno, f.datadate, f.baddate, f.astno, f.badno, f.keeperno, substr(f.badnote, 1, 100) AS badnote, "
               "coalesce(a.astname, '') AS astname, coalesce(a.unit, '') AS unit "
               "FROM as_asfix f LEFT JOIN asset a ON a.astno = f.astno ORDER BY f.tradeno COLLATE BIG5";
    if (name == QStringLiteral("lookriskbrs"))
        return "SELECT r.rtradeno, r.datadate, r.astno, r.risker, r.riskno, r.amount, r.ramount, r.rbdate, r.redate, "
               "coalesce(a.astname, '') AS astname FROM as_risk r LEFT JOIN asset a ON a.astno = r.astno "
               "ORDER BY r.rtradeno COLLATE BIG5";
    // Pick lists and result lists have no statement here, so their names give an empty string.
    return {};
}

// Lists just those fields that browseSql computes with coalesce or substr, since an expression
// does not carry the declared type of a table column. A field newly wrapped in such an expression
// belongs here as well.
std::vector<db::FieldDef> browseTypes(const QString& name) {
    using db::FieldDef;
    if (name == QStringLiteral("lookchkasbrs")) return {FieldDef::C("chkpname", 10), FieldDef::C("schkpname", 10)};
    // The width of 100 repeats the substr cut in browseSql, so the two have to change together.
    if (name == QStringLiteral("lookbroutbrs")) return {FieldDef::C("rem", 100), FieldDef::C("keepname", 10)};
    // The two lending dates pass through coalesce with a text default, so they are declared as
    // dates here.
    if (name == QStringLiteral("lookbkinbrs"))
        return {FieldDef::C("badnote", 100), FieldDef::C("remnote", 100), FieldDef::D("tradedate"), FieldDef::C("keeperno", 10),
                FieldDef::D("bkindate")};
    if (name == QStringLiteral("lookasfixbrs"))
        return {FieldDef::C("badnote", 100), FieldDef::C("astname", 150), FieldDef::C("unit", 4)};
    if (name == QStringLiteral("lookriskbrs")) return {FieldDef::C("astname", 150)};
    return {};
}

void registerTrackingLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    // The pointer is copied into each callback, so the AppState must live as long as the
    // registered lists can be opened.
    core::AppState* state = environment.state;
    for (const QString& name : trackingListNames())
        lists.add(name, framework::PickListForm::opener(environment, [state, name](db::DataSession& s) {
                      // The declaration is built when the callback runs, with the session passed
                      // to it, so marks such as the date format are read then and not at
                      // registration. name is captured by value because the loop variable is gone
                      // by that time.
                      return trackingList(name, s, *state);
                  }));
}

}  // namespace orlex::tracking
