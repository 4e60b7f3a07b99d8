// The value change slip window.
#include "slips/forms/asidpri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/db/Cursor.h"
#include "platform/text/DateFunctions.h"
#include "slips/ValueChangeSlip.h"

namespace orlex::slips {

namespace {

// Runs the window for one asidpri row at a time: its entry boxes name fields of the slip's alias,
// while the read-only boxes beside them are filled by lookups in asset and reason. createMembers()
// opens the slip table before it builds any box on it. Accepting an asset number runs assetLeft(),
// which copies the asset's department and location into the slip and redraws. save() and
// removeSlip() pass the work to a ValueChangeSlip made for that one call. The session's selected
// alias is shared by all of this, so lookups put it back.
constexpr const char* kSlips = "asidpri";

// Read again for each save and delete, so a changed setting counts from the next one. The decimals
// are held to 0 to 4: a setting of 6 gives 4, and text that is not a number gives 0.
depreciation::ScheduleSettings scheduleOf(const core::AppState& state) {
    depreciation::ScheduleSettings s;
    s.amountDecimals = std::clamp(state.getmark(201, 1).toInt(), 0, 4);
    // Just the exact text "1" switches this on; a blank or any other setting leaves it off.
    s.firstPeriodByDays = state.get2mark(53, 1) == QStringLiteral("1");
    return s;
}

}  // namespace

// The controls stay null until createMembers() runs. The alias named here is the one
// createMembers() opens and assetLeft() looks up.
asidpri::asidpri(const framework::FormEnvironment& environment)
    : SlipForm(environment, QStringLiteral("asidpri"), kValueChangeSlip, QString::fromLatin1(kSlips),
               {QStringLiteral("asidprisfmt"), QStringLiteral("lookasidpbrs"), QStringLiteral("pasidprif")}) {}

// Searches with the text in the box, not with the slip's stored number, so a number just typed
// already counts.
QString asidpri::assetField(const char* field) const { return nameOf("asset", "astno", field, Astno->Text1->text()); }

// Keeps the column's own type, which the date and amount boxes need for their formatting. The
// column name becomes part of the SQL text, so callers pass literals; the asset number travels as
// a parameter.
db::Value asidpri::assetValue(const char* field) const {
    const std::string astno = Astno->Text1->text().trimmed().toStdString();
    if (astno.empty()) return db::Value::null();
    db::Params p;
    p.set("astno", db::Value::character(astno));
    // Remembered because the query may change the selected alias, and a box that merely shows a
    // figure must not move the form to another table.
    const std::string remembered = session().selectedAlias();
    const auto v = session().queryValue(std::string("SELECT ") + field + " FROM asset WHERE astno = :astno LIMIT 1", p);
    if (!remembered.empty()) session().select(remembered);
    // An unknown asset ends in the same null as a blank number, so callers need a single test.
    return v ? *v : db::Value::null();
}

// The order counts: table first, then each code box before the name box that reads it, and the
// layout once all the widgets exist. The name lambdas capture the form and read the boxes when
// they are called.
void asidpri::createMembers() {
    openSlipTable(kSlips, "asidprin");
    form1()->setWindowTitle(QStringLiteral("資產增減值系統"));
    QWidget* p = form1();
    const QString a = QString::fromLatin1(kSlips);

    Fgetkey1 = code(p, QStringLiteral("Fgetkey1"), QStringLiteral("異  動  單  號"), a, "tradeno", "seekasidpri", "asidpri", "tradeno");
    Fgetkey1->Text1->setMainKey(true);
    // Under serial numbering the number cannot be typed.
    Fgetkey1->setEnabled(!numbering().serial());
    Astno = code(p, QStringLiteral("Astno"), QStringLiteral("資  產  編  號"), a, "astno", "seekasset", "asset", "astno");
    firstField = Astno->Text1;
    Astno->Text1->afterAccept = [this] { assetLeft(); };
    // The picker just fills the box and puts the cursor there; copying the department and location
    // is left to assetLeft().
    Assetquery = assetQueryButton(p, [this](const QString& astno) {
        Astno->Text1->setText(astno);
        Astno->Text1->setFocus(Qt::OtherFocusReason);
    });
    // The same limits as in scheduleOf(), but read once, when the window is built.
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    // Makes one text source per asset column. The lambda keeps only the pointer to the column
    // name, so it must be given a literal. A missing asset shows an empty box rather than a zero
    // cost.
    const auto amount = [this, decimals](const char* field) {
        return [this, field, decimals] {
            const db::Value v = assetValue(field);
            return v.isNull() ? QString() : QString::fromStdString(v.number().toString(decimals));
        };
    };
    Astname = nameBox(p, QStringLiteral("Astname"), [this] { return assetField("astname"); }, 40);
    Getdate = nameBox(p, QStringLiteral("Getdate"), [this] {
        const db::Value v = assetValue("getdate");
        return v.isNull() ? QString() : QString::fromStdString(text::dtoc(v.dateValue(), dateFormat()));
    }, 10);
    Getcost = nameBox(p, QStringLiteral("Getcost"), amount("getcost"), 14);
    Inccost = nameBox(p, QStringLiteral("Inccost"), amount("inccost"), 14);
    Descost = nameBox(p, QStringLiteral("Descost"), amount("descost"), 14);
    // Department and location are fields of the slip, filled by assetLeft(), so they show what was
    // copied into it and not a fresh lookup in asset.
    Deptno = shown(p, QStringLiteral("Deptno"), QStringLiteral("所  屬  部  門"), a, "deptno");
    Inplace = shown(p, QStringLiteral("Inplace"), QStringLiteral("所  在  位  置"), a, "inplace");
    Ireasno = code(p, QStringLiteral("Ireasno"), QStringLiteral("增值原因代號"), a, "ireasno", "seekreason", "reason", "reasno");
    Ireasname = nameBox(p, QStringLiteral("Ireasname"), [this] { return nameOf("reason", "reasno", "reasname", Ireasno->Text1->text()); }, 30);
    followName(Ireasno, Ireasname);
    Incamo = entry(p, QStringLiteral("Incamo"), QStringLiteral("增  值  金  額"), a, "incamo");
    Dreasno = code(p, QStringLiteral("Dreasno"), QStringLiteral("減值原因代號"), a, "dreasno", "seekreason", "reason", "reasno");
    Dreasname = nameBox(p, QStringLiteral("Dreasname"), [this] { return nameOf("reason", "reasno", "reasname", Dreasno->Text1->text()); }, 30);
    followName(Dreasno, Dreasname);
    Desamo = entry(p, QStringLiteral("Desamo"), QStringLiteral("減  值  金  額"), a, "desamo");
    Datadate = entry(p, QStringLiteral("Datadate"), QStringLiteral("異  動  日  期"), a, "datadate");
    Calendar1 = calendarButton(p, Datadate);
    Memo = entry(p, QStringLiteral("Memo"), QStringLiteral("異  動  摘  要"), a, "memo");
    // Both amount boxes must exist by now, since the list copies their pointers.
    for (framework::getkey* box : {Incamo, Desamo}) box->Text1->setNumericMask(state().cAmopic);
    Remark = new framework::textget(*this, p, QStringLiteral("Remark"));
    Remark->setSource(a + QStringLiteral(".remark"));
    Remark->setMaximumHeight(Remark->fontMetrics().lineSpacing() * 4);

    auto* layout = new QVBoxLayout(p);
    auto* grid = new QGridLayout;
    int row = 0;
    // Each call adds the next grid row, so the order of the calls below is the order on screen.
    // The stretch at the end keeps the widgets to the left at their own width.
    const auto line = [&](std::initializer_list<QWidget*> widgets) {
        auto* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets) box->addWidget(w);
        box->addStretch();
        grid->addLayout(box, row++, 0);
    };
    // Gives a caption to widgets that are made without one. The layout makes the widget a child of
    // the holder, so the two move together.
    const auto labelled = [&](const QString& caption, QWidget* w) {
        auto* holder = new QWidget(p);
        auto* box = new QHBoxLayout(holder);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(new QLabel(caption, holder));
        box->addWidget(w);
        return holder;
    };
    line({Fgetkey1});
    line({Astno, Assetquery});
    line({labelled(QStringLiteral("資  產  名  稱"), Astname)});
    line({labelled(QStringLiteral("取  得  日  期"), Getdate), labelled(QStringLiteral("取  得  成  本"), Getcost)});
    line({labelled(QStringLiteral("增  值  累  計"), Inccost), labelled(QStringLiteral("減  值  累  計"), Descost)});
    line({Deptno, Inplace});
    line({Ireasno, Ireasname});
    line({Incamo});
    line({Dreasno, Dreasname});
    line({Desamo});
    line({Datadate, Calendar1});
    line({Memo});
    grid->addWidget(labelled(QStringLiteral("備              註"), Remark), row++, 0);
    layout->addLayout(grid);

    placeToolbar(*layout);
}

void asidpri::assetLeft() {
    db::Cursor* slips = session().cursor(kSlips);
    // Leaving the box outside entry must not change the stored row.
    if (!slips || !entering()) return;
    // A blank number keeps the department and location already in the slip; an unknown one finds
    // no names and blanks both.
    if (!Astno->Text1->text().trimmed().isEmpty()) {
        slips->replace("deptno", db::Value::character(assetField("deptno").toStdString()));
        slips->replace("inplace", db::Value::character(assetField("inplace").toStdString()));
    }
    // The lookups are done, so the slip's alias is selected again before the boxes are redrawn
    // with the new asset's figures.
    session().select(kSlips);
    refresh();
}

void asidpri::save() {
    // The box with the focus must pass its check before the slip is collected; otherwise a value
    // still being typed could be missed.
    if (!entering() || !gate().mayLeaveFocused()) return;
    const Held held = heldSlip();
    // Both the edited slip and its stored state are handed over, since the old amounts have to be
    // backed out before the new ones count. revertHeld() is passed as a callback and is not run
    // here.
    finishSave(ValueChangeSlip(session(), documents(), numbering(), scheduleOf(state())).save(held.slip, held.stored), held.isNew, [this] { revertHeld(); });
}

// Deleting needs the slip number alone, unlike save(), which passes the whole slip.
void asidpri::removeSlip() {
    removeWith([this](const std::string& tradeno) {
        return ValueChangeSlip(session(), documents(), numbering(), scheduleOf(state())).remove(tradeno);
    });
}

// Left joins keep slips whose asset or department no longer exists, with empty names and zero
// totals. The department comes from the slip's own deptno, not the asset's present one, while
// inccost and descost are the asset's current totals. The field list must describe the four added
// columns under the same names.
void asidpri::browse() {
    browseRows(
        "SELECT s.*, coalesce(a.astname, '') AS astname, coalesce(a.inccost, 0) AS inccost, "
        "coalesce(a.descost, 0) AS descost, coalesce(g.deptname, '') AS deptname "
        "FROM asidpri s LEFT JOIN asset a ON a.astno = s.astno LEFT JOIN dept g ON g.deptno = s.deptno "
        "ORDER BY s.tradeno COLLATE BIG5",
        {db::FieldDef::C("astname", 150), db::FieldDef::N("inccost", 14, 4), db::FieldDef::N("descost", 14, 4),
                 db::FieldDef::C("deptname", 20)});
}

}  // namespace orlex::slips
