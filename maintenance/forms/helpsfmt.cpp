#include "maintenance/forms/helpsfmt.h"

#include "core/common/TempFiles.h"
#include "framework/PickListForm.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::maintenance {

namespace {
constexpr int kNumberWidth = 10;
}

helpsfmt::helpsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("helpsfmt"), QStringLiteral("寇梵操作說明查詢視窗")) {
    pxytype = 5;
}

void helpsfmt::createCriteria(QGridLayout& layout) {
    if (!session().isOpen("helpkv")) {
        const QString file = state().workPath(QStringLiteral("helpkv.db"));
        if (db::Cursor* topics = session().useFreeTable(file.toStdString(), "helpkv")) topics->setOrder("helpkvn");
    }
    Helpno = new framework::fgetkey(*this, form1(), QStringLiteral("Helpno"));
    Helpno->Label1->setText(QStringLiteral("編    號"));
    Helpno->Text1->pshowform = QStringLiteral("seekhelp");
    Helpno->Text1->pshowselect = QStringLiteral("helpkv");
    Helpno->Text1->pshowkey = QStringLiteral("helpno");
    Helpno->Text1->pshoworder = QStringLiteral("helpkvn");
    Helpno->Text1->setByteWidth(kNumberWidth);
    addRow(layout, QString(), Helpno);
    Topic = new framework::getkey(*this, form1(), QStringLiteral("Topic"));
    Topic->Label1->setText(QStringLiteral("說明主題"));
    Topic->Text1->setByteWidth(40);
    addRow(layout, QString(), Topic);
    excludeEachOther({Helpno->Text1, Topic->Text1});
}

bool helpsfmt::confirm() {
    found_.clear();
    const std::string number = Helpno->Text1->text().toStdString();
    const std::string topic = text::alltrim(Topic->Text1->text().toStdString());
    if (!text::alltrim(number).empty()) {
        found_ = QString::fromStdString(text::big5Pad(number, kNumberWidth));
        return true;
    }
    if (topic.empty()) return true;
    db::DataSession& data = session();
    const std::string before = data.selectedAlias();
    core::TempFiles temp(state());
    const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();
    db::Params p;
    p.set("topic", db::Value::character(topic));
    db::DbResult listed;
    if (data.query("SELECT helpno, topic FROM helpkv WHERE instr(topic, :topic) > 0 "
                   "ORDER BY topic COLLATE BIG5",
                   p, alias, &listed, {db::FieldDef::C("helpno", kNumberWidth), db::FieldDef::C("topic", 40)})) {
        found_ = pickList(QStringLiteral("lookhelp"));
        data.close(alias);
    } else {
        messages().msgbox(QStringLiteral("W說明資料無法讀取:") + QString::fromStdString(listed.message));
    }
    if (!before.empty()) data.select(before);
    return true;
}

framework::PickListDeclaration lookhelp() {
    framework::PickListDeclaration d;
    d.name = QStringLiteral("lookhelp");
    d.caption = QStringLiteral("操作說明資料瀏覽視窗");
    d.family = framework::PickListDeclaration::Family::Result;
    d.keyWidth = kNumberWidth;
    d.columns = {{QStringLiteral("helpno"), QStringLiteral("編  號")}, {QStringLiteral("topic"), QStringLiteral("說明主題")}};
    d.cancelKey = QString(kNumberWidth, QLatin1Char(' '));
    return d;
}

void registerHelpLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    lists.add(QStringLiteral("lookhelp"), [environment](const ui::PickRequest& request) {
        framework::FormEnvironment own = environment;
        if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
        return framework::PickListForm::open(own, lookhelp(), request);
    });
}

}  // namespace orlex::maintenance
