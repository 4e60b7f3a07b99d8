/*
 * Turns each dialog call into a map of named variables, lets a scripted answer change the map, and
 * copies the results back to the caller. Most dialogs go through run, some by way of quantity,
 * process or staff; the four option dialogs go through optionDialog, which also gives
 * duringOptionDialog its turn. Both paths record the call before any answer runs and use up one
 * queued answer per call. Only variables that a method reads back reach the caller, so an answer
 * that sets another name has no effect there.
 */
#include "pos/testing/ScriptedHostDialogs.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"

namespace orlex::pos::testing {
namespace {

// Decimals travel through the maps as text, so they do not pass through a binary double and lose
// digits.
QVariant number(const text::Decimal& d) { return QString::fromStdString(d.toString()); }
// Reads the variant through its text, so an answer may give a number or a string: 3 and "3" both
// arrive as the text 3. Text that parse rejects becomes a default Decimal, not an error.
text::Decimal decimalOf(const QVariant& v) {
    return text::Decimal::parse(v.toString().toStdString()).value_or(text::Decimal());
}

// These keys are the names an answer must use, and they must match the ones in readResults letter
// for letter, since map keys are case-sensitive.
QVariantMap resultsMap(const OptionResults& r) {
    return {{QStringLiteral("lRet"), r.lRet},
            {QStringLiteral("lcSmemo"), r.lcSmemo}, {QStringLiteral("lcSmemon"), r.lcSmemon},
            {QStringLiteral("lcOmemo"), r.lcOmemo}, {QStringLiteral("lcOmemon"), r.lcOmemon},
            {QStringLiteral("lcPmemo"), r.lcPmemo}, {QStringLiteral("lcPmemon"), r.lcPmemon},
            {QStringLiteral("lnSizeprice"), number(r.lnSizeprice)},
            {QStringLiteral("lnOaddprice"), number(r.lnOaddprice)},
            {QStringLiteral("lnPaddprice"), number(r.lnPaddprice)}};
}

// Overwrites every field here from the map. Unanswered fields survive because the map was first
// filled from the same results; a key removed by an answer would read back as false or an empty
// string.
void readResults(const QVariantMap& m, OptionResults& r) {
    r.lRet = m.value(QStringLiteral("lRet")).toBool();
    r.lcSmemo = m.value(QStringLiteral("lcSmemo")).toString();
    r.lcSmemon = m.value(QStringLiteral("lcSmemon")).toString();
    r.lcOmemo = m.value(QStringLiteral("lcOmemo")).toString();
    r.lcOmemon = m.value(QStringLiteral("lcOmemon")).toString();
    r.lcPmemo = m.value(QStringLiteral("lcPmemo")).toString();
    r.lcPmemon = m.value(QStringLiteral("lcPmemon")).toString();
    r.lnSizeprice = decimalOf(m.value(QStringLiteral("lnSizeprice")));
    r.lnOaddprice = decimalOf(m.value(QStringLiteral("lnOaddprice")));
    r.lnPaddprice = decimalOf(m.value(QStringLiteral("lnPaddprice")));
}

}  // namespace

void ScriptedHostDialogs::answer(const QString& dialog, const QString& variable, const QVariant& value) {
    // The name and value are captured by copy because the lambda runs later, when the dialog is
    // called.
    expect(dialog, [variable, value](const Call&, QVariantMap& variables) { variables[variable] = value; });
}

void ScriptedHostDialogs::tickChoices(db::DataSession& session, std::vector<Tick> ticks, long* rowAtOpen) {
    // The ticks are copied, but session is held by reference and rowAtOpen as a plain pointer, so
    // both must still exist when the dialog is called.
    expect(QStringLiteral("gettsmenui2"), [&session, ticks, rowAtOpen](const Call& call, QVariantMap&) {
        // Argument 0 is the file and argument 1 the alias, in the order gettsmenui2 records them;
        // the cursor is found by alias.
        db::Cursor* choice = session.cursor(call.arguments.value(1).toString().toStdString());
        // Must come before the loop, because goRecord moves the cursor off the row it stood on. A
        // missing cursor or one at end of file gives 0.
        if (rowAtOpen) *rowAtOpen = choice && !choice->eof() ? long(choice->recno()) : 0;
        if (!choice) return;
        for (const Tick& t : ticks) {
            // A row the table does not have is skipped, and the remaining ticks are still applied.
            if (!choice->goRecord(t.row)) continue;
            choice->replace("chkmark", db::Value::numeric(1));
            choice->replace("selqty", db::Value::numeric(t.quantity));
            // Each row's changes are written before the next goRecord leaves that row.
            choice->tableUpdate();
        }
    });
}

QStringList ScriptedHostDialogs::names() const {
    QStringList list;
    for (const Call& c : calls_) list.append(c.name);
    return list;
}

// Adds up the answers not yet used. A test can compare this with 0 to see that every scripted
// dialog was really called; emptied queues stay in the map but count nothing.
int ScriptedHostDialogs::pending() const {
    int n = 0;
    for (const auto& queue : answers_) n += int(queue.size());
    return n;
}

QVariantMap ScriptedHostDialogs::run(const QString& name, const QVariantList& arguments, const QVariantMap& variables) {
    calls_.append({name, arguments, variables});
    QVariantMap out = variables;
    // expect stores its queues under lower-case names, so the lookup must do the same; the
    // recorded call keeps the spelling it was given.
    auto it = answers_.find(name.toLower());
    // takeFirst removes the answer as it is used. With two answers queued for qtyadd, the first
    // two calls get one each and a third returns its variables unchanged.
    if (it != answers_.end() && !it->isEmpty()) it->takeFirst()(calls_.last(), out);
    return out;
}

void ScriptedHostDialogs::optionDialog(const QString& name, const QVariantList& arguments, OptionResults& results) {
    calls_.append({name, arguments, resultsMap(results)});
    if (duringOptionDialog) duringOptionDialog(calls_.last(), results);
    // Built again after the hook, which changes results directly. The scripted answer therefore
    // starts from what the hook left, and wins where both set the same variable.
    QVariantMap out = resultsMap(results);
    auto it = answers_.find(name.toLower());
    if (it != answers_.end() && !it->isEmpty()) it->takeFirst()(calls_.last(), out);
    readResults(out, results);
}

void ScriptedHostDialogs::tsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                                    const QString& seasoningSource, OptionResults& results) {
    // The casts to qlonglong are needed because QVariant has no unambiguous constructor from long.
    optionDialog(QStringLiteral("tsbomadd1"),
                 {top, left, qlonglong(kind), qlonglong(goodsRow), menu, mode, seasoningSource}, results);
}

void ScriptedHostDialogs::mtsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                                     const QString& seasoningSource, OptionResults& results) {
    optionDialog(QStringLiteral("mtsbomadd1"),
                 {top, left, qlonglong(kind), qlonglong(goodsRow), menu, mode, seasoningSource}, results);
}

void ScriptedHostDialogs::tsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                                    OptionResults& results) {
    optionDialog(QStringLiteral("tsbomadd2"), {top, left, qlonglong(kind), qlonglong(goodsRow), menu, mode}, results);
}

void ScriptedHostDialogs::mtsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                                     OptionResults& results) {
    optionDialog(QStringLiteral("mtsbomadd2"), {top, left, qlonglong(kind), qlonglong(goodsRow), menu, mode}, results);
}

void ScriptedHostDialogs::quantity(const QString& name, const QVariantList& arguments, text::Decimal& lnTradeqty) {
    // With a quantity of 1 handed in and "2.5" scripted for lnTradeqty, the call is recorded with
    // 1 and the caller ends up with 2.5.
    const QVariantMap out = run(name, arguments, {{QStringLiteral("lnTradeqty"), number(lnTradeqty)}});
    lnTradeqty = decimalOf(out.value(QStringLiteral("lnTradeqty")));
}

void ScriptedHostDialogs::tqtyadd(int top, int left, text::Decimal& q) { quantity(QStringLiteral("tqtyadd"), {top, left}, q); }
void ScriptedHostDialogs::mtqtyadd(int top, int left, text::Decimal& q) { quantity(QStringLiteral("mtqtyadd"), {top, left}, q); }
void ScriptedHostDialogs::qtyadd(int top, int left, int mode, text::Decimal& q) {
    quantity(QStringLiteral("qtyadd"), {top, left, mode}, q);
}

void ScriptedHostDialogs::getitemg(GrantedGoods& g) {
    const QVariantMap out = run(QStringLiteral("getitemg"), {},
                                {{QStringLiteral("lnRet_gqty"), number(g.lnRet_gqty)},
                                 {QStringLiteral("lnRet_ok"), g.lnRet_ok},
                                 {QStringLiteral("touchedName"), g.touchedName},
                                 {QStringLiteral("goodno"), g.goodno},
                                 {QStringLiteral("goodname"), g.goodname},
                                 {QStringLiteral("cost"), number(g.cost)},
                                 {QStringLiteral("listprice"), number(g.listprice)},
                                 {QStringLiteral("lnMaxqty"), number(g.lnMaxqty)}});
    // Only these two come back. The goods fields are handed over for the record, so an answer that
    // sets goodno or cost does not change the caller's copy.
    g.lnRet_gqty = decimalOf(out.value(QStringLiteral("lnRet_gqty")));
    g.lnRet_ok = out.value(QStringLiteral("lnRet_ok")).toInt();
}

void ScriptedHostDialogs::gettsmenui2(const QString& file, const QString& alias) {
    // Nothing is read back here; an answer acts through the table itself, as the one from
    // tickChoices does.
    run(QStringLiteral("gettsmenui2"), {file, alias}, {});
}

void ScriptedHostDialogs::process(const QString& name, ProcessChoice& c) {
    const QVariantMap out = run(name, {},
                                {{QStringLiteral("cTaliasprbitem"), c.cTaliasprbitem},
                                 {QStringLiteral("cTfileprbitem"), c.cTfileprbitem},
                                 {QStringLiteral("lnCancelmk"), c.lnCancelmk},
                                 {QStringLiteral("lnTradeqty"), number(c.lnTradeqty)},
                                 {QStringLiteral("lnSaleprice"), number(c.lnSaleprice)},
                                 {QStringLiteral("lnPrtradeqty"), number(c.lnPrtradeqty)},
                                 {QStringLiteral("lnPramount"), number(c.lnPramount)},
                                 {QStringLiteral("lcPklist1"), c.lcPklist1},
                                 {QStringLiteral("lcPklist2"), c.lcPklist2},
                                 {QStringLiteral("lcPklist3"), c.lcPklist3}});
    // Five of the ten variables return to the caller. lnTradeqty, lnSaleprice, lcPklist1 and the
    // two table names are input only.
    c.lnCancelmk = out.value(QStringLiteral("lnCancelmk")).toInt();
    c.lnPrtradeqty = decimalOf(out.value(QStringLiteral("lnPrtradeqty")));
    c.lnPramount = decimalOf(out.value(QStringLiteral("lnPramount")));
    c.lcPklist2 = out.value(QStringLiteral("lcPklist2")).toString();
    c.lcPklist3 = out.value(QStringLiteral("lcPklist3")).toString();
}

void ScriptedHostDialogs::prbom1(ProcessChoice& c) { process(QStringLiteral("prbom1"), c); }
void ScriptedHostDialogs::prbom1k(ProcessChoice& c) { process(QStringLiteral("prbom1k"), c); }

void ScriptedHostDialogs::peopleadd(int a, int b, int c, text::Decimal& people) {
    // An answer must use the key exactly as spelled here, lnPeopkeqty, or the number of people
    // stays as it was.
    const QVariantMap out = run(QStringLiteral("peopleadd"), {a, b, c}, {{QStringLiteral("lnPeopkeqty"), number(people)}});
    people = decimalOf(out.value(QStringLiteral("lnPeopkeqty")));
}

text::Decimal ScriptedHostDialogs::readweight(const QString& control, const QString& setting) {
    // The caller has no variable to hand over, so weight starts at 0, and that is the reading when
    // no answer is queued.
    const QVariantMap out = run(QStringLiteral("readweight"), {control, setting}, {{QStringLiteral("weight"), number(0)}});
    return decimalOf(out.value(QStringLiteral("weight")));
}

void ScriptedHostDialogs::output4(int a, int b, const QString& tableNo, const QString& time, const QString& area,
                                  const QString& staff, int paddmode) {
    run(QStringLiteral("output4"), {a, b, tableNo, time, area, staff, paddmode}, {});
}

void ScriptedHostDialogs::staff(const QString& name, StaffCheck& check) {
    const QVariantMap out = run(name, {}, {{QStringLiteral("cUserno"), check.cUserno}, {QStringLiteral("cSchno"), check.cSchno}});
    check.cUserno = out.value(QStringLiteral("cUserno")).toString();
    check.cSchno = out.value(QStringLiteral("cSchno")).toString();
}

void ScriptedHostDialogs::class2(StaffCheck& check) { staff(QStringLiteral("class2"), check); }
void ScriptedHostDialogs::class3(StaffCheck& check) { staff(QStringLiteral("class3"), check); }

void ScriptedHostDialogs::sptable(const QString& motherTable, const QString& area, long motherPkno, const QString& file,
                                  const QString& alias, QString& lcWork_mark) {
    // lcWork_mark is the only variable here; the table, area and file names are recorded as
    // arguments, which an answer can read but not change.
    const QVariantMap out = run(QStringLiteral("sptable"), {motherTable, area, qlonglong(motherPkno), file, alias},
                                {{QStringLiteral("lcWork_mark"), lcWork_mark}});
    lcWork_mark = out.value(QStringLiteral("lcWork_mark")).toString();
}

// Starts no program. The call is recorded under this full name, so an answer must be queued with
// the .Exe ending, in upper or lower case.
void ScriptedHostDialogs::startSecondScreen() { run(QStringLiteral("tsscreen2.Exe"), {}, {}); }
void ScriptedHostDialogs::shape7() { run(QStringLiteral("shape7"), {}, {}); }
void ScriptedHostDialogs::shape9() { run(QStringLiteral("shape9"), {}, {}); }
void ScriptedHostDialogs::shape48() { run(QStringLiteral("shape48"), {}, {}); }

}  // namespace orlex::pos::testing
