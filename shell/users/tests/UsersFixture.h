// A working folder with the "as" container and a small function catalogue, scripted
// messages and pick lists, and the users form opened over them.
#pragma once

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTextStream>

#include "data/Builders.h"
#include "data/Seed.h"
#include "framework/FormEnvironment.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/LoginCheck.h"
#include "shell/tests/ShellFixture.h"
#include "shell/users/usermark.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overload has to
// stand where QString is declared, including a Qt built with its own namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace orlex::shell::users::testing {

using ui::testing::FormDriver;

// The constructor prepares the folder, the session and the environment but does not open the form.
// A test first writes its catalogue and users and then calls open, so that the form starts over
// that data.
class UsersFixture : public shell::testing::ShellFixture {
protected:
    // Order matters: the folder must exist before the tables are built in it, and the tables
    // before the container is attached. A pick list the test did not script is reported as a test
    // failure.
    UsersFixture() : dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); }) {
        std::filesystem::create_directories(dataFolder());
        const db::DbResult built = data::indexAs(dataFolder());
        EXPECT_TRUE(built.ok()) << built.message;
        EXPECT_TRUE(session.attachContainer(dataFolder(), "as").ok());
        state.marks.normalise();
        // Rights control starts switched off.
        state.marks.setMark(QString(), 40, QStringLiteral("0"));
        state.marks.setMark(QString(), 64, QStringLiteral("0"));
        state.marks.setMark(QString(), 113, QStringLiteral("1"));
        // environment.ui takes the address of this bundle, so it is kept as a member and not as a
        // local.
        dialogBundle = dialogs.services();
        environment.state = &state;
        environment.ui = {&messages, &messages, &clock, &host, &messages, &dialogBundle};
        environment.session = &session;
        // The form hashes at the Minimum cost instead of its default, which keeps saving quick in
        // tests.
        usersServices.passwordCost = PasswordVerifier::Cost::Minimum;
    }

    std::filesystem::path dataFolder() const { return std::filesystem::path(dir.path().toStdString()) / "data"; }

    // The catalogue menuitem.db from "funno,funname" lines.
    void writeCatalogue(const QStringList& functions) {
        // Turns each line into a CSV record and seeds the catalogue from it: "01-01,甲" becomes
        // "01-01,甲,1,1,說明". The functions must come without further commas, or the columns would
        // shift.
        const QString seed = dir.path() + QStringLiteral("/seed");
        QDir().mkpath(seed);
        QFile csv(seed + QStringLiteral("/menuitem.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        QTextStream out(&csv);
        out << "funno,funname,menucol,menurow,rem\n";
        for (const QString& f : functions) out << f << ",1,1,說明\n";
        // Closing pushes the buffered text to disk before seedFunctionList reads the file.
        csv.close();
        const db::DbResult seeded = data::seedFunctionList(dataFolder(), seed.toStdString());
        ASSERT_TRUE(seeded.ok()) << seeded.message;
    }

    // A user and its rights rows ("funno,funname,flags") written straight into the tables.
    void storeUser(const char* code, const QStringList& rows, const QString& password = QStringLiteral("pw")) {
        // Writes through table aliases of its own and closes them again, apart from the form's
        // views. Each row needs ten flag characters: "1100000000" sets ok0 and ok1, clears the
        // other eight and is stored unchanged as usright. The real verifier in logid lets the
        // login accept the user.
        db::Cursor* users = session.use("usermark", "fill_users");
        ASSERT_TRUE(users->appendBlank().ok());
        users->replace("logno", db::Value::character(code));
        users->replace("logname", db::Value::character("既有"));
        users->replace("logid", db::Value::character(PasswordVerifier::make(password, PasswordVerifier::Cost::Minimum).toStdString()));
        session.close("fill_users");
        db::Cursor* items = session.use("useritem", "fill_items");
        for (const QString& row : rows) {
            const QStringList parts = row.split(QLatin1Char(','));
            ASSERT_TRUE(items->appendBlank().ok());
            items->replace("logno", db::Value::character(code));
            items->replace("funno", db::Value::character(parts[0].toStdString()));
            items->replace("funname", db::Value::character(parts[1].toStdString()));
            for (int n = 0; n < 10; ++n)
                items->replace("ok" + std::to_string(n), db::Value::logical(parts[2].at(n) == QLatin1Char('1')));
            items->replace("usright", db::Value::character(parts[2].toStdString()));
        }
        session.close("fill_items");
    }

    // Starts the form and makes its window active, so that simulated keys and clicks reach it. The
    // new form is constructed before an old one would be destroyed, so a test that opens twice
    // resets `form` first.
    void open() {
        form = std::make_unique<usermark>(environment, usersServices);
        form->start();
        FormDriver::showActive(form->form1());
    }

    // "funno,funname,flags" of the rights view's rows as the grid shows them.
    QStringList shownRights() const {
        QStringList out;
        db::Cursor* rights = session.cursor("useritem_v");
        // Reading must not disturb the form: the cursor's place is noted here and restored below
        // by counting from the top.
        const long at = rights->position();
        for (rights->goTop(); !rights->eof(); rights->skip()) {
            QString flags;
            for (int n = 0; n < 10; ++n) flags += rights->value("ok" + std::to_string(n)).logicalValue() ? u'1' : u'0';
            out << QString::fromStdString(rights->value("funno").text()) + u',' +
                       QString::fromStdString(rights->value("funname").text()) + u',' + flags;
        }
        rights->goTop();
        if (at > 0) rights->skip(at);
        return out;
    }

    // "funno,funname,usright" of a user's stored rows, by function code.
    QStringList storedRights(const char* code) {
        // Reads through a fresh session, so the result is what was written to the tables and not
        // what the form's views still hold unsaved.
        db::DataSession reader;
        EXPECT_TRUE(reader.attachContainer(dataFolder(), "as").ok());
        db::Cursor* items = reader.use("useritem");
        QStringList out;
        for (items->goTop(); !items->eof(); items->skip()) {
            if (items->value("logno").text() != code) continue;
            out << QString::fromStdString(items->value("funno").text()) + u',' +
                       QString::fromStdString(items->value("funname").text()) + u',' +
                       QString::fromStdString(items->value("usright").text());
        }
        // Lines begin with the function code, so sorting makes the result independent of the order
        // in the table. Expected lists have to be in the same sorted order.
        out.sort();
        return out;
    }

    // The stored verifier of a user, empty when there is no such user.
    QString storedVerifier(const char* code) {
        // Uses a separate session too, so a user that exists only in the form's view is not found.
        db::DataSession reader;
        EXPECT_TRUE(reader.attachContainer(dataFolder(), "as").ok());
        db::Cursor* users = reader.use("usermark");
        for (users->goTop(); !users->eof(); users->skip())
            if (users->value("logno").text() == code) return QString::fromStdString(users->value("logid").text());
        return {};
    }

    // Checks the credentials as the login would, normalising them first, against the stored
    // tables. `rights` is the matrix handed to the check to receive the user's rights.
    LoginCheck::Result login(const QString& id, const QString& password, core::RightsMatrix& rights) {
        db::DataSession reader;
        EXPECT_TRUE(reader.attachContainer(dataFolder(), "as").ok());
        return LoginCheck(reader).check(LoginValues::normalised(id, password), rights);
    }

    // Existing text in a line edit is selected first, so typing replaces it. An empty `text` types
    // nothing and therefore clears nothing.
    static void typeInto(QWidget* box, const QString& text) {
        FormDriver::focus(box);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        FormDriver::type(text, box);
    }

    // A click on the tick of a cell of the rights grid.
    void tick(int row, int column) const { FormDriver::clickCellTick(form->Xbrowse1->Grid1, row, column); }

    // Clicks New and types a code, a name and a password.
    void beginNewUser(const QString& code, const QString& name, const QString& password) {
        // Leaves the form in the New state with nothing saved; the test itself decides how to save
        // or abort.
        FormDriver::click(form->Cmdmenu1->newbtn);
        typeInto(form->Fgetkey1->Text1, code);
        typeInto(form->Getkey1->Text1, name);
        typeInto(form->Password1, password);
    }

    // `form` is declared last and so destroyed first, while the session, the environment and the
    // services it was built on still exist.
    ui::ScriptedDialogService dialogs;
    ui::DialogServices dialogBundle;
    db::DataSession session;
    framework::FormEnvironment environment;
    UsersServices usersServices;
    std::unique_ptr<usermark> form;
};

}  // namespace orlex::shell::users::testing
