// A fresh working folder with a small container (slips with two kinds of lines,
// departments, cards), the program state, scripted messages and dialogs, the change log
// behind the framework's log seam, and a QApplication for headless forms.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "core/common/AppState.h"
#include "core/common/ChangeLog.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "framework/EntryLog.h"
#include "framework/FormEnvironment.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "platform/ui/forms/testing/FormDriver.h"

#include <QLineEdit>
#include <QTableView>

namespace orlex::framework::testing {

// Satisfied by a type with a Grid1 member, that is, a class wrapping a grid. QTableView has no
// Grid1, so a plain view keeps to the first typeCell and a wrapper goes to the constrained one.
template <typename T>
concept xbrowseLike = requires(T* t) { t->Grid1; };

// Made on the first call and handed back afterwards, because a process may hold one QApplication.
// The constructor takes argc by reference and Qt goes on using argv, so both are static and
// outlive the call. The object is never deleted, which keeps it out of static destruction.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "framework_editing_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The framework's log seam over the core's change log.
class ChangeLogEntries final : public EntryLog {
public:
    // Keeps a reference, so the change log must outlive this adapter; in the fixture it is
    // declared just before it.
    explicit ChangeLogEntries(core::ChangeLog& log) : log_(log) {}
    bool available() const override { return log_.exists(); }
    void write(const LogRecord& r) override { log_.insertlog(r.program, r.document, r.action, r.mark, r.note, r.table, r.kind); }

private:
    core::ChangeLog& log_;
};

// gtest builds a new instance for each test, so folder, session and scripts start afresh. A
// derived test class that owns forms destroys them before these members, which the forms reach
// through pointers in the environment.
class EditingFixture : public ::testing::Test {
protected:
    EditingFixture()
        : messages([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          clock(QDateTime(QDate(2024, 1, 15), QTime(9, 0))),
          host(QStringLiteral("WS01#alice")) {
        // Widgets need a living QApplication, so it is ensured here, before a test body can build
        // a form.
        application();
        state.workdir = dir.path();
        // Normalising comes first so that the three marks set below have the last word. A test may
        // change one later: the slip branch of GridKeysTest's save sets 113 to "1" before it
        // clicks.
        state.marks.normalise();
        setMark(64, QStringLiteral("0"));
        setMark(113, QStringLiteral("0"));
        setMark(40, QStringLiteral("0"));
        // The work sits in a void helper because gtest's ASSERT macros cannot be used in a
        // constructor. A failure there leaves the helper, is recorded, and the constructor goes
        // on.
        buildContainer();
        dialogBundle = dialogs.services();
        // The environment gets addresses of this fixture's members, not objects of its own, so it
        // is valid as long as the fixture lives.
        environment.state = &state;
        environment.ui = {&messages, &messages, &clock, &host, &messages, &dialogBundle};
        environment.session = &session;
        environment.entryLog = &entries;
    }

    // Goes to a cell, opens its editor, types and confirms.
    static void typeCell(QTableView* grid, int row, int column, const QString& value) {
        using ui::testing::FormDriver;
        // An open cell editor is a child of the grid, so focus inside one counts as being in the
        // grid and is left where it is.
        if (!grid->isAncestorOf(FormDriver::focused()) && FormDriver::focused() != grid) FormDriver::focus(grid);
        // The cell must become current first, since the next line opens the editor on whatever
        // index is current.
        grid->setCurrentIndex(grid->model()->index(row, column));
        grid->edit(grid->currentIndex());
        // Selects the old content, so the typed value replaces it instead of being added to it.
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(value);
        FormDriver::press(Qt::Key_Return);
    }
    static void typeCell(xbrowseLike auto* grid, int row, int column, const QString& value) {
        typeCell(grid->Grid1, row, column, value);
    }

    void setMark(int position, const QString& value) { state.marks.setMark(QString(), position, value); }

    // Rows written straight into a table, outside any form.
    void insert(const std::string& table, const std::vector<std::pair<std::string, db::Value>>& values,
                db::DataSession* into = nullptr) {
        // A test can pass its own session to write the row from outside the one the forms use.
        db::DataSession& s = into ? *into : session;
        // The "fill_" prefix gives this cursor an alias of its own, apart from one a form may have
        // open on the same table. It is closed again below, so insert can be called repeatedly.
        db::Cursor* c = s.use(table, "fill_" + table);
        // A failed ASSERT returns from insert alone; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->appendBlank().ok());
        for (const auto& [field, value] : values) ASSERT_TRUE(c->replace(field, value).ok());
        ASSERT_TRUE(c->tableUpdate().ok());
        s.close("fill_" + table);
    }
    static db::Value text(const char* t) { return db::Value::character(t); }
    static db::Value number(long n) { return db::Value::numeric(n); }

    void addSlip(const char* no, const char* memo) { insert("chkas", {{"tradeno", text(no)}, {"memo", text(memo)}}); }
    void addLine(const char* no, long line, const char* astno) {
        insert("chkaitem", {{"tradeno", text(no)}, {"line_no", number(line)}, {"astno", text(astno)}});
    }
    void addAccount(const char* no, long n, const char* accno) {
        insert("chkaacc", {{"tradeno", text(no)}, {"no", number(n)}, {"accno", text(accno)}});
    }
    void addDept(const char* no, const char* name) { insert("dept", {{"deptno", text(no)}, {"deptname", text(name)}}); }

    // The rows of a table as stored, one text per row of the named fields joined by "|".
    std::vector<std::string> stored(const std::string& table, const std::vector<std::string>& fields,
                                    const std::string& order) {
        // A second session reads the tables on its own, so the result shows what was written to
        // them and not edits still held in the session the forms work in.
        db::DataSession reader;
        EXPECT_TRUE(reader.attachContainer(dataFolder(), "as").ok());
        std::string list;
        for (const std::string& f : fields) list += (list.empty() ? "" : ", ") + f;
        db::Cursor* c = reader.query("SELECT " + list + " FROM " + table + " ORDER BY " + order, {}, "rows");
        std::vector<std::string> out;
        // A query that fails gives an empty result, just as a table without rows does.
        if (!c) return out;
        for (c->goTop(); !c->eof(); c->skip()) {
            std::string row;
            for (const std::string& f : fields) row += (row.empty() ? "" : "|") + c->value(f).display();
            out.push_back(row);
        }
        return out;
    }

    // The change log's rows as "program|document|action".
    QStringList changeLogRows() {
        db::DataSession reader;
        QStringList out;
        // The log is opened as a free table by its path, without the container. If it cannot be
        // opened the list is empty, the same as for a log without entries.
        if (!reader.useFreeTable(changeLog.tablePath().toStdString(), "log")) return out;
        db::Cursor* log = reader.cursor("log");
        for (log->goTop(); !log->eof(); log->skip()) {
            out << QString::fromStdString(log->value("sysname").text() + "|" + log->value("tradeno").text() + "|" +
                                          log->value("cmdname").text());
        }
        return out;
    }

    std::filesystem::path dataFolder() const { return std::filesystem::path(dir.path().toStdString()) / "data"; }

    // Members are built in this order and destroyed in reverse. The folder comes first, so it is
    // removed last, after the session that has files in it is gone. The core objects further down
    // take references to state, session and each other, so each must stay below what it uses.
    QTemporaryDir dir;
    ui::ScriptedMessageService messages;
    ui::ScriptedDialogService dialogs;
    ui::DialogServices dialogBundle;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    core::AppState state;
    db::DataSession session;
    FormEnvironment environment;
    // The core helpers get the same scripted services as the forms, but no dialog bundle: the last
    // slot is null.
    core::Messages coreMessages{state, {&messages, &messages, &clock, &host, &messages, nullptr}};
    core::TableHelpers tables{state, coreMessages, session};
    core::ChangeLog changeLog{state, coreMessages, tables, session, {&messages, &messages, &clock, &host, &messages, nullptr}};
    ChangeLogEntries entries{changeLog};

private:
    // Builds the view's column from the table's own definition. For "dept" and deptno it reads
    // from "dept.deptno" and names "as.dept.deptno" as the stored field; the "as" must match the
    // container name set in buildContainer.
    static db::ViewFieldDef field(const std::string& table, const db::FieldDef& f, bool key) {
        return {f.name, table + "." + f.name, f, key, true, "as." + table + "." + f.name, false};
    }
    // Describes the lines of one slip, for either detail table. A row is identified by tradeno
    // plus the number field, so chkaitem has the key tradeno and line_no, and chkaacc has tradeno
    // and no.
    static db::ViewDef linesOf(const std::string& table, const std::vector<db::FieldDef>& fields, const std::string& number) {
        db::ViewDef v;
        // Any table other than chkaitem gets the name CHKAACC_V, so a third detail table would
        // need a case of its own here.
        v.name = db::lowerName(table) == "chkaitem" ? "CHKAITEM_V" : "CHKAACC_V";
        v.from = db::lowerName(table);
        for (const db::FieldDef& f : fields) v.fields.push_back(field(v.from, f, f.name == "tradeno" || f.name == number));
        v.where = v.from + ".tradeno = :tradeno";
        v.orderBy = v.from + "." + number;
        // The :tradeno in the where clause is filled from the tradeno field of the chkas_v cursor,
        // so the lines depend on that header view being open and on the row it stands on.
        v.param = {db::ViewParamDef::Source::CursorField, "tradeno", "chkas_v", "tradeno", db::FieldDef::C("tradeno", 10)};
        v.sendUpdates = true;
        v.updateTable = v.from;
        return v;
    }

    void buildContainer() {
        using db::FieldDef;
        using db::TagDef;
        using db::TagPart;
        // One definition serves all three slip tables, and its width of 10 is repeated in the
        // parameter of linesOf; change both together.
        const FieldDef tradeno = FieldDef::C("tradeno", 10);
        const std::vector<FieldDef> slip{tradeno, FieldDef::C("memo", 20)};
        const std::vector<FieldDef> item{tradeno, FieldDef::N("line_no", 4), FieldDef::C("astno", 10),
                                         FieldDef::N("qty", 10, 2), FieldDef::M("note"), FieldDef::L("done"),
                                         FieldDef::D("datadate")};
        const std::vector<FieldDef> account{tradeno, FieldDef::N("no", 4), FieldDef::C("accno", 10)};
        const std::vector<FieldDef> plain{FieldDef::C("code", 4), FieldDef::C("label", 10)};
        const std::vector<FieldDef> dept{FieldDef::C("deptno", 4), FieldDef::C("deptname", 20)};
        const std::vector<FieldDef> card{FieldDef::C("cardno", 6), FieldDef::C("remark", 10)};
        db::ContainerDef def;
        def.name = "as";
        // The two line tables index the slip number followed by the line number as text 4 wide,
        // the same width as the numeric field. PLAIN has no tag at all.
        def.tables = {
            {"CHKAS", slip, {TagDef{"chkasn", {TagPart::F("tradeno")}, true, true}}},
            {"CHKAITEM", item, {TagDef{"chkaitempk", {TagPart::F("tradeno"), TagPart::Str("line_no", 4, 0)}, true, true}}},
            {"CHKAACC", account, {TagDef{"chkaaccpk", {TagPart::F("tradeno"), TagPart::Str("no", 4, 0)}, true, true}}},
            {"PLAIN", plain, {}},
            {"DEPT", dept, {TagDef{"deptno", {TagPart::F("deptno")}, true, true}}},
            {"CARD", card, {TagDef{"cardno", {TagPart::F("cardno")}, true, true}}},
            {"HELPKV", plain, {TagDef{"helpcode", {TagPart::F("code")}}}},
        };
        db::ViewDef header;
        header.name = "CHKAS_V";
        header.from = "chkas";
        for (const FieldDef& f : slip) header.fields.push_back(field("chkas", f, f.name == "tradeno"));
        header.orderBy = "chkas.tradeno";
        header.sendUpdates = true;
        header.updateTable = "chkas";
        db::ViewDef depts;
        depts.name = "DEPT_V";
        depts.from = "dept";
        for (const FieldDef& f : dept) depts.fields.push_back(field("dept", f, f.name == "deptno"));
        depts.orderBy = "dept.deptno";
        depts.sendUpdates = true;
        depts.updateTable = "dept";
        def.views = {header, linesOf("CHKAITEM", item, "line_no"), linesOf("CHKAACC", account, "no"), depts};
        // The new temporary folder is empty, so "data" has to be made before the container is
        // built in it. Attaching comes last because it opens what the build has written.
        std::filesystem::create_directories(dataFolder());
        std::string error;
        ASSERT_TRUE(db::buildContainer(dataFolder(), def, {}, &error)) << error;
        ASSERT_TRUE(session.attachContainer(dataFolder(), "as").ok());
    }
};

}  // namespace orlex::framework::testing
