/*
 * Turns one touched process goods into a main order line with attached lines for its chosen steps.
 * addProcessBundle reads the steps from the local catalog, writes them into a temporary table,
 * lets the dialog work on that table and a choice record, then reads the table back and builds the
 * lines. The order is first touched after the dialog is accepted, so a failed read or an abandoned
 * dialog leaves its keys, bundle numbers and lines as they were.
 */
#include "pos/core/ProcessGoods.h"

#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/WorkTable.h"

namespace orlex::pos {
namespace {

// The working table: every column of prbitem, the step's process name and the columns
// the dialog works with.
std::optional<db::TableDef> workingTableDef(db::DataSession& session) {
    db::Cursor* steps = session.use("prbitem", "prbitem_def");
    if (!steps) return std::nullopt;
    db::TableDef def{"PRBWORK", steps->fields(), {}};
    session.close("prbitem_def");
    using db::FieldDef;
    for (FieldDef f : {FieldDef::C("mkname", 40), FieldDef::N("chomk", 1), FieldDef::N("saleprice", 14, 4),
                       FieldDef::C("mkspec2", 250), FieldDef::C("pklist2", 250), FieldDef::C("pklist3", 250)}) {
        bool present = false;
        // A column prbitem already has keeps its own type and width; adding it again would put the
        // name in the table twice.
        for (const FieldDef& g : def.fields) present = present || db::sameName(g.name, f.name);
        if (!present) def.fields.push_back(f);
    }
    return def;
}

QString trimmedText(const db::Cursor& c, const char* field) {
    return QString::fromStdString(text::alltrim(c.value(field).text()));
}

}  // namespace

std::optional<ProcessBundle> addProcessBundle(OrderingContext& c, Order& order, const ProcessGoods& goods) {
    db::DataSession& session = c.session;
    LocalCatalogSource local(session);
    const auto steps = local.rows({"prbitem", {goodsKey("goodno", goods.goodno)}, {}, {}}, -1);
    const auto def = workingTableDef(session);
    if (!steps || !def) return std::nullopt;

    // P1. The working table in the temporary folder, erased on every way out.
    const WorkTable table(session, c.env, *def);
    db::Cursor* work = table.cursor();
    if (!work) return std::nullopt;
    for (const db::Record& step : *steps) {
        const auto process = local.row({"makei", {{"mkno", step.get("mkno"), 10}}, {}, {}});
        // Null is a failed read and ends the touch; an empty record gives the step a blank mkname
        // instead.
        if (!process) return std::nullopt;
        work->appendBlank();
        for (const auto& [name, value] : step.items()) {
            if (work->field(name)) work->replace(name, value);
        }
        work->replace("mkname", db::Value::character(process->empty() ? std::string() : process->get("mkname").text()));
        // Reset after the copy, so that the mkspec and chomk read back in P5 come from the dialog
        // and not from prbitem.
        work->replace("mkspec", db::Value::character(std::string()));
        work->replace("chomk", db::Value::numeric(0));
        work->tableUpdate();
    }
    work->goTop();

    // P2, P3. The dialog over the working table.
    ProcessChoice choice;
    choice.cTaliasprbitem = QString::fromStdString(table.alias());
    choice.cTfileprbitem = QString::fromStdString(table.file().string());
    if (goods.keypadDialog) c.dialogs.prbom1k(choice);
    else c.dialogs.prbom1(choice);
    // P4. Abandoned: nothing changes.
    if (choice.lnCancelmk == 0) return ProcessBundle{};

    // P5. The chosen steps, in table order.
    struct Step {
        QString name, spec;
    };
    std::vector<Step> chosen;
    QString pklist1;
    // The dialog worked on the file, so the table is opened again and the earlier cursor is given
    // up.
    work = table.reopened();
    if (work) work->goTop();
    for (; work && !work->eof(); work->skip()) {
        if (work->value("chomk").number().toLongLong() != 1) continue;
        // A comma follows the last key too: steps 3 and 7 give "3,7,".
        pklist1 += QString::number(work->value("pkno").number().toLongLong()) + QLatin1Char(',');
        chosen.push_back({trimmedText(*work, "mkname"), trimmedText(*work, "mkspec")});
    }

    // P6. The main line; P7. one attached line per step; P8. imaxno the last key.
    const auto padded = [](const QString& s) { return QString::fromStdString(text::big5Pad(s.toStdString(), 20)); };
    long lineNo = order.highestLineNo();
    OrderLine main;
    main.pkno = order.takeLineKey();
    main.bpkno = order.takeBundle();
    main.line_no = ++lineNo;
    main.goodno = padded(goods.goodno);
    main.tradeqty = choice.lnPrtradeqty;
    main.saleprice = main.saleprice2 = choice.lnPramount;
    main.cost = goods.cost;
    main.stax = goods.stax;
    main.pklist1 = pklist1;
    main.pklist2 = choice.lcPklist2;
    main.pklist3 = choice.lcPklist3;
    order.append(main);
    for (const Step& step : chosen) {
        OrderLine line;
        // The step has a line key of its own but the main line's bundle number, which ties it to
        // its goods.
        line.pkno = order.takeLineKey();
        line.bpkno = main.bpkno;
        line.line_no = ++lineNo;
        line.goodname2 = QStringLiteral("-") + step.name;
        line.tradeqty = choice.lnPrtradeqty;
        line.rem = step.spec;
        line.pklist1 = pklist1;
        line.okind = kinds::attached;
        order.lines.push_back(line);
    }
    // P9. Every line renumbered in grid order.
    long n = 0;
    // Overwrites the numbers given above, which only went on from the highest one: 1, 2, 5, 6
    // becomes 1, 2, 3, 4.
    for (OrderLine& line : order.lines) line.line_no = ++n;
    return ProcessBundle{true, main.pkno};
}

}  // namespace orlex::pos
