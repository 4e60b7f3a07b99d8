// The declared pick lists and the opening of a code field's list.
#include "framework/PickListTable.h"

#include <QDebug>

#include "framework/PickListForm.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::framework {
namespace {

struct Row {
    const char* name;
    const char* caption;
    const char* view;
    const char* keyField;
    const char* keyHeader;
    const char* secondField;  // "" when the list shows the key alone
    const char* secondHeader;
    bool centred;
    const char* thirdField = "";  // "" when the list shows two columns at most
    const char* thirdHeader = "";
    const char* viewAlias = "";   // "" opens the view under its own name
};

// Documents list their number and date; masters their code and name.
constexpr Row kRows[] = {
    {"seekasset", "資產查詢視窗", "asset_sv", "astno", "資產編號", "astname", "資產名稱", false, "astspec", "規格"},
    {"seekastkind", "資產類別名稱查詢視窗", "astkind_sv", "kindno", "資產類別代號", "kindname", "資產類別名稱", false},
    {"seekastk", "資產類別資料查詢視窗", "astkind_sv", "kindno", "類別代號", "kindname", "類別名稱", false},
    {"seekdept", "部門資料查詢視窗", "detp_sv", "deptno", "部門代號", "deptname", "部     門     名     稱", false, "", "", "dept_sv"},
    {"seekkeeper", "保管人資料查詢視窗", "keeper_sv", "keeperno", "保管人代號", "keepname", "保管人名稱", false, "deptno", "保管人部門"},
    {"seekcompany", "公司名稱查詢視窗", "company_sv", "titleno", "公司代號", "titlename", "公司名稱", false},
    {"seeksup", "供應商查詢視窗", "sup_sv", "supno", "供應商代號", "supname", "供應商名稱", false},
    {"seekreason", "原因名稱查詢視窗", "reason_sv", "reasno", "原因代號", "reasname", "原因名稱", false},
    {"seekusecond", "使用狀況資料查詢", "usecond_sv", "condno", "使用狀況代號", "condname", "使用狀況名稱", false},
    {"seekasno", "財物分類查詢視窗", "asno_sv", "asfixno", "分類代號", "asfixname", "分類名稱", true},
    {"seekitem", "明細科目選擇視窗", "items_sv", "itemno", "科目代號", "itemname", "科  目  名  稱", false},
    {"seekitem1", "總科目選擇視窗", "items1_sv", "itemno", "科目代號", "itemname", "科  目  名  稱", false},
    {"seekkind", "科目類別選擇視窗", "kind_sv", "kindno", "類別代號", "kindname", "類  別  名  稱", false},
    {"seekmodel", "分錄代號選擇視窗", "model_sv", "modelno", "分錄代號", "mname", "分錄名稱", false},
    {"seekuser", "業務選擇視窗", "usermark_sv", "logno", "識別碼", "logname", "名稱", false},
    {"seekphra", "片語選擇視窗", "phrase_sv", "phrasename", "片  語  內  容", "phraseno", "代號", false},
    {"seekdesset", "資產減損單資料查詢", "desset_sv", "tradeno", "單號", "datadate", "日期", false},
    {"seekasidpri", "資產增減值查詢", "asidpri_sv", "tradeno", "單號", "datadate", "日期", true},
    {"seekastran", "資產轉移單查詢視窗", "astran_sv", "tradeno", "單號", "datadate", "日期", false},
    {"seekasmove", "資產異動單查詢視窗", "asmove_sv", "tradeno", "單號", "datadate", "日期", false},
    {"seekasdep", "折舊提列查詢", "asdep_sv", "tradeno", "單號", "datadate", "日期", true},
    {"seekasprice", "攤提作業查詢視窗", "asprice_sv", "astno", "財產編號", "", "", true},
    {"seekdeptdrate", "部門分攤比例查詢視窗", "deptdrate_sv", "astno", "財產編號", "", "", false},
    {"seekastacc", "攤提資料查詢視窗", "astacc_sv", "astaccno", "單號", "datadate", "日期", false},
    {"seekrisk", "資產保險資料查詢視窗", "risk_sv", "rtradeno", "單號", "datadate", "日期", false},
    {"seekbrout", "資產出借單查詢視窗", "brout_sv", "broutno", "單號", "tradedate", "日期", false},
    {"seekbkin", "資產歸還單查詢視窗", "bkin_sv", "bkinno", "單號", "datadate", "日期", false},
    {"seekchkas", "盤點單查詢視窗", "chkas_sv", "tradeno", "單號", "datadate", "日期", false},
    {"seekasfix", "資產維修單查詢視窗", "asfix_sv", "tradeno", "單號", "datadate", "日期", true},
};

PickListDeclaration declarationOf(const Row& row) {
    PickListDeclaration d;
    d.name = QString::fromUtf8(row.name);
    d.caption = QString::fromUtf8(row.caption);
    d.family = PickListDeclaration::Family::Pick;
    d.view = QString::fromUtf8(row.view);
    d.columns = {{QString::fromUtf8(row.keyField), QString::fromUtf8(row.keyHeader)}};
    if (*row.secondField) d.columns.append({QString::fromUtf8(row.secondField), QString::fromUtf8(row.secondHeader)});
    if (*row.thirdField) d.columns.append({QString::fromUtf8(row.thirdField), QString::fromUtf8(row.thirdHeader)});
    d.viewAlias = QString::fromUtf8(row.viewAlias);
    d.centred = row.centred;
    return d;
}

}  // namespace

const QList<PickListDeclaration>& PickListTable::declarations() {
    static const QList<PickListDeclaration> all = [] {
        QList<PickListDeclaration> out;
        for (const Row& row : kRows) out.append(declarationOf(row));
        return out;
    }();
    return all;
}

const PickListDeclaration* PickListTable::find(const QString& name) {
    for (const PickListDeclaration& d : declarations())
        if (d.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

void PickListTable::registerIn(ui::RegisteredPickLists& lists, const FormEnvironment& environment) {
    for (const PickListDeclaration& d : declarations()) lists.add(d.name, PickListForm::opener(environment, d));
}

QString PickListTable::openForCode(stdforms& form, const ui::PickRequest& request) {
    if (!find(request.form)) {
        qCritical("pick list \"%s\" is not declared", qUtf8Printable(request.form));
        form.messages().msgbox(form.english() ? QStringLiteral("WPick list %1 is not declared").arg(request.form)
                                              : QStringLiteral("W選擇視窗 %1 未登錄").arg(request.form));
        return ui::noShow();
    }
    const auto* dialogs = form.environment().ui.dialogs;
    return dialogs && dialogs->picks ? dialogs->picks->pick(request) : ui::noShow();
}

}  // namespace orlex::framework
