// The six code-table editors, each a short declaration.
#include "reference/forms/codetable.h"

namespace orlex::reference {

namespace {

// Headers hold Chinese text and so need fromUtf8, while the field names are plain ASCII. An empty
// field name stands for a column that the view does not supply itself.
framework::GridColumn column(const char* field, const char* header) {
    return {QString::fromLatin1(field), QString::fromUtf8(header)};
}

// Names the table, key field and order through which a code typed in a cell is looked up; other
// settings keep their defaults.
framework::CodeFieldSettings lookup(const char* table, const char* key, const char* order) {
    framework::CodeFieldSettings s;
    s.table = QString::fromLatin1(table);
    s.keyField = QString::fromLatin1(key);
    s.order = QString::fromLatin1(order);
    return s;
}

// Each block starts from a default CodeTableMember and sets just what differs, so a setting left
// out keeps its default. append copies the block, so a setting made after it would be lost. View,
// field and order names are plain strings that the compiler cannot check against the database.
QList<CodeTableMember> declare() {
    QList<CodeTableMember> members;

    CodeTableMember dept;
    dept.window = QStringLiteral("dept");
    dept.caption = QStringLiteral("部門資料建立系統");
    dept.modal = true;
    dept.pair = {6, 2};
    dept.view = QStringLiteral("dept_v");
    dept.codeField = QStringLiteral("deptno");
    dept.columns = {column("deptno", "部門代號"), column("deptname", "部     門     名     稱")};
    dept.duplicateMessage = QStringLiteral("S部門代號有重複, 不可存檔");
    members.append(dept);

    CodeTableMember company;
    company.window = QStringLiteral("company");
    company.caption = QStringLiteral("公司資料建立");
    company.pair = {6, 3};
    company.view = QStringLiteral("company_v");
    company.codeField = QStringLiteral("titleno");
    company.columns = {column("titleno", "公司代號"), column("titlename", "公 司 名 稱")};
    company.pbrowmark = QStringLiteral("111");
    company.duplicateMessage = QStringLiteral("S公司代號有重複, 不可存檔");
    company.upperCaseColumn = 1;
    members.append(company);

    CodeTableMember astkind;
    astkind.window = QStringLiteral("astkind");
    astkind.caption = QStringLiteral("資產類別建立系統");
    astkind.pair = {7, 1};
    astkind.view = QStringLiteral("astkind_v");
    astkind.codeField = QStringLiteral("kindno");
    astkind.columns = {column("kindno", "類別代號"), column("kindname", "資   產   類   別   名   稱"),
                       column("itemno", "科目代號"), column("", "科目名稱")};
    astkind.pbrowmark = QStringLiteral("1110");
    astkind.duplicateMessage = QStringLiteral("S項次代號有重複, 不可存檔");
    // Cells are counted from 1: cell 3 is itemno, the third of the columns above.
    astkind.codeCells = {{3, QStringLiteral("seekitem"), lookup("items", "itemno", "itemsn")}};
    astkind.lookupTables = {{QStringLiteral("items"), QStringLiteral("itemsn")}};
    // Fills the fourth column, declared above without a field: the row's itemno finds itemname in
    // items. This is why items must be among the lookup tables.
    astkind.nameCell = CodeTableMember::NameCell{QStringLiteral("itemno"), QStringLiteral("items"), QStringLiteral("itemname")};
    members.append(astkind);

    CodeTableMember keeper;
    keeper.window = QStringLiteral("keeper");
    keeper.caption = QStringLiteral("保管人資料建立系統");
    keeper.pair = {6, 1};
    keeper.view = QStringLiteral("keeper_v");
    keeper.codeField = QStringLiteral("keeperno");
    keeper.columns = {column("keeperno", "保管人代號"), column("keepname", "保   管   人   名   稱"),
                      column("deptno", "部門")};
    keeper.duplicateMessage = QStringLiteral("S保管人代號有重複, 不可存檔");
    keeper.typedCodeWidth = 5;
    keeper.tableOrder = QStringLiteral("keepern");
    // Cell 3 is deptno, the third column; moving the columns means changing this number too.
    keeper.codeCells = {{3, QStringLiteral("seekdept"), lookup("dept", "deptno", "deptn")}};
    keeper.lookupTables = {{QStringLiteral("dept"), QStringLiteral("deptn")}};
    members.append(keeper);

    CodeTableMember usecond;
    usecond.window = QStringLiteral("usecond");
    usecond.caption = QStringLiteral("資產狀況資料建立系統");
    usecond.pair = {7, 3};
    usecond.view = QStringLiteral("usecond_v");
    usecond.codeField = QStringLiteral("condno");
    usecond.columns = {column("condno", "代    號"), column("condname", "狀     況     名     稱")};
    usecond.duplicateMessage = QStringLiteral("S代號有重複, 不可存檔");
    members.append(usecond);

    CodeTableMember reason;
    reason.window = QStringLiteral("reason");
    reason.caption = QStringLiteral("原因代碼建立系統");
    reason.pair = {7, 4};
    reason.view = QStringLiteral("reason_v");
    reason.codeField = QStringLiteral("reasno");
    // The item number comes first here, so the code field is the second column, while the other
    // members have their code in the first.
    reason.columns = {column("line_no", "項次"), column("reasno", "原因代碼"), column("reasname", "原因名稱"),
                      column("rem", "備註")};
    reason.duplicateMessage = QStringLiteral("S代號有重複, 不可存檔");
    reason.itemNumberField = QStringLiteral("line_no");
    members.append(reason);

    return members;
}

}  // namespace

// The list is built on the first call and then kept until the program ends, so references and
// pointers to its members stay valid.
const QList<CodeTableMember>& codeTableMembers() {
    static const QList<CodeTableMember> members = declare();
    return members;
}

// Names match in any case, so "DEPT" finds dept. The result points into the static list, so the
// caller must not delete it and must expect null for an unknown name. The loop variable has to
// stay a reference, or the address of a passing copy would be returned.
const CodeTableMember* codeTableMember(const QString& window) {
    for (const CodeTableMember& m : codeTableMembers())
        if (m.window.compare(window, Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

}  // namespace orlex::reference
