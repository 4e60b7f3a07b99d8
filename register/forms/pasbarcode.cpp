#include "register/forms/pasbarcode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "framework/AdjustmentScriptRunner.h"
#include "framework/DialogWindow.h"
#include "framework/GatedButton.h"
#include "framework/adjust/ScriptAdjustment.h"
#include "platform/devices/ArgoxLibrary.h"
#include "platform/devices/GodexLibrary.h"
#include "platform/devices/TscLibrary.h"
#include "platform/script/ScriptLocator.h"
#include "platform/script/ScriptVariables.h"
#include "platform/text/Big5.h"
#include "platform/ui/forms/KeyMap.h"
#include "register/BarcodeSettings.h"
#include "register/forms/BarcodeHost.h"
#include "reports/ReportCriteria.h"

namespace orlex::assets {

namespace {
const QString kScript = QStringLiteral("plabelset");

QDate qdate(const text::Date& d) { return d.isEmpty() ? QDate() : QDate(d.year(), d.month(), d.day()); }
}  // namespace

pasbarcode::pasbarcode(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                       framework::AdjustServices adjust)
    : LabelWindow(environment, services, QStringLiteral("pasbarcode"), QStringLiteral("固定資產條碼列印處理")),
      adjust_(std::move(adjust)) {
    makeLibrary = [this](const QString& service) -> std::unique_ptr<QObject> {
        devices::LabelServices s;
        s.report = [this](const QString& text) { messages().msgbox(text); };
        s.pictureFolder = state().workPath(QStringLiteral("jpg"));
        if (service == QStringLiteral("4")) return std::make_unique<devices::ArgoxLibrary>(s);
        if (service == QStringLiteral("5")) return std::make_unique<devices::GodexLibrary>(s);
        if (service == QStringLiteral("6")) return std::make_unique<devices::TscLibrary>(s);
        return nullptr;
    };
}

void pasbarcode::declareCriteria() {
    declareAssetRange();
    Getdate = dateRange(QStringLiteral("取得日期"), QStringLiteral("asset"), QStringLiteral("getdate"));
    Tradeno = codeField(QStringLiteral("盤點單號"), QStringLiteral("seekchkas"), QStringLiteral("chkas"),
                        QStringLiteral("tradeno"), 10);
    declareCodes();
    Datatype = dataTypeOption();
    Codetype = option(QStringLiteral("條碼格式"), {QStringLiteral("標準格式"), QStringLiteral("自訂格式")});
    Codetype->setToolTip(QStringLiteral("*自訂格式需自行使用程式調整或另行付費調整*"));
    FmtRem = textField(QStringLiteral("格式註記"), 30, false);
}

void pasbarcode::initFirstForm() {
    ReportWindow::initFirstForm();
    // The acquisition dates start empty.
    Getdate->xbeginno->clear();
    Getdate->xendno->clear();
    auto* bar = new QWidget(form1());
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(QStringLiteral("*自訂格式需自行使用程式調整或另行付費調整*"), bar));
    line->addStretch();
    const auto place = [&](QPushButton* b, const char* name) {
        b->setObjectName(QString::fromLatin1(name));
        line->addWidget(b);
        return b;
    };
    const auto button = [&](const char* name, const QString& caption) {
        return place(new QPushButton(ui::KeyMap::accessKeyCaption(caption), bar), name);
    };
    // The barcode run takes the right of the print setter's printer button, the settings
    // and the script editor the right of its adjust button. Each has an access key of its
    // own beside the print setter's (W, V, T, E, X, G, H): B, S, P and Q.
    const auto gated = [&](const char* name, int position, const QString& caption) {
        auto* b = new framework::GatedButton(*this, position, caption, bar);
        place(b, name);
        return b;
    };
    auto* print = gated("Printbtn", 2, QStringLiteral("條碼列印\\<B"));
    Printbtn = print;
    auto* settings = gated("Setbtn", 7, QStringLiteral("參數調整\\<S"));
    Setbtn = settings;
    auto* script = gated("Prgbtn", 7, QStringLiteral("程式調整\\<P"));
    Prgbtn = script;
    Exitbtn = button("Exitbtn", QStringLiteral("結束離開\\<Q"));
    print->onClick([this] { barcodeRun(); });
    settings->onClick([this] { framework::openDialog(*this, QStringLiteral("barcodeset")); });
    script->onClick([this] { editScript(); });
    connect(Exitbtn, &QPushButton::clicked, this, &pasbarcode::release);
    if (auto* layout = qobject_cast<QVBoxLayout*>(form1()->layout())) layout->insertWidget(1, bar);
}

QString pasbarcode::layout() const {
    return Codetype && Codetype->value() == 2 ? QStringLiteral("lplabelc") : QStringLiteral("lplabelt");
}

BarcodeCriteria pasbarcode::barcodeCriteria() const {
    BarcodeCriteria c;
    static_cast<LabelCriteria&>(c) = labelCriteria();
    c.acquiredFrom = dateOf(Getdate->xbeginno);
    c.acquiredTo = dateOf(Getdate->xendno);
    c.slip = textOf(Tradeno->Text1);
    return c;
}

void pasbarcode::fillVariables(script::ScriptVariables& v, const BarcodeCriteria& c, const QString& path,
                               const std::string& alias) const {
    const QString string3 = state().marks.string(QStringLiteral("3"));
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    v.set(QStringLiteral("lcPrntype"), string3.left(1));
    v.set(QStringLiteral("cBarcode_Printer_name"), barcodePrinterName(string3));
    v.set(QStringLiteral("lnCodetype"), Codetype->value());
    v.set(QStringLiteral("lcFmt_rem"), QString::fromStdString(text::big5Pad(textOf(FmtRem->Text1), 30)));
    v.set(QStringLiteral("cBastno"), text(c.assetFrom));
    v.set(QStringLiteral("cEastno"), text(c.assetTo));
    v.set(QStringLiteral("cKindno"), text(c.kind));
    v.set(QStringLiteral("cDeptno"), text(c.department));
    v.set(QStringLiteral("cKeeperno"), text(c.keeper));
    v.set(QStringLiteral("cTitleno"), text(c.company));
    v.set(QStringLiteral("lnPtype"), c.dataType);
    v.set(QStringLiteral("ldBgetdate"), qdate(c.acquiredFrom));
    v.set(QStringLiteral("ldEgetdate"), qdate(c.acquiredTo));
    v.set(QStringLiteral("lcTradeno"), text(c.slip));
    v.set(QStringLiteral("cTfileD"), path);
    v.set(QStringLiteral("cTaliasD"), text(alias));
    v.set(QStringLiteral("cOkmark"), cOkmark);
}

void pasbarcode::barcodeRun() {
    // The printer services bind their library's functions first, for the whole run and after.
    const QString service = state().marks.string(QStringLiteral("3")).left(1);
    const bool printer = service == QStringLiteral("4") || service == QStringLiteral("5") || service == QStringLiteral("6");
    if (printer && makeLibrary) library_ = makeLibrary(service);
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const BarcodeCriteria c = barcodeCriteria();
    core::TempFiles temp(state());
    const QString path = temp.tempfile(QStringLiteral("F"));
    const std::string alias = state()._xalias.toStdString();
    lastWorkingPath_ = path;
    db::DbResult built;
    db::Cursor* working = buildBarcodeTable(data, c, path.toStdString(), alias, &built);
    const auto finish = [&] {
        data.close(alias);
        core::TableHelpers(state(), messages(), data).erasetemp(path);
        if (!remembered.empty()) data.select(remembered);
    };
    if (!working || !built.ok()) {
        messages().msgbox(QStringLiteral("W條碼資料無法產生:") + QString::fromStdString(built.message));
        finish();
        return;
    }
    if (!reports::isBlank(c.slip)) {
        const std::vector<std::string> missing = slipAssetsMissing(data, c.slip);
        if (!missing.empty()) {
            QStringList numbers;
            for (const std::string& no : missing) numbers << QString::fromStdString(no);
            messages().msgbox(QStringLiteral("W下列盤點資產已不在資產資料檔內,不列印:\n") + numbers.join(QStringLiteral(", ")));
        }
    }
    data.select(alias);
    working->goTop();
    if (!askCopies()) {
        finish();
        return;
    }
    if (const db::DbResult named = addBarcodeNames(data, alias); !named.ok()) {
        messages().msgbox(QStringLiteral("W條碼資料無法產生:") + QString::fromStdString(named.message));
        finish();
        return;
    }
    const QString script = script::ScriptLocator(state().workdir, {QStringLiteral("prg")}).find(kScript);
    if (script.isEmpty() || !environment().scripts) {
        messages().msgbox(QStringLiteral("W條碼列印主程式未安裝!"));
        finish();
        return;
    }
    data.select(alias);
    working->goTop();
    script::ScriptVariables variables;
    fillVariables(variables, c, path, alias);
    BarcodeHost host(*this);
    framework::ScriptHandOver handOver;
    handOver.variables = &variables;
    handOver.objects = {{QStringLiteral("host"), &host}};
    if (printer) handOver.functions = library_.get();
    const framework::ScriptRun ran = environment().scripts->runHandedOver(script, *this, handOver);
    if (!ran.ok) messages().msgbox(QStringLiteral("W條碼列印程式有誤:") + ran.error);
    finish();
}

void pasbarcode::editScript() {
    const QString script = script::ScriptLocator(state().workdir, {QStringLiteral("prg")}).find(kScript);
    if (script.isEmpty()) {
        messages().msgbox(QStringLiteral("S檔案不存在,執行預設程式!"));
        return;
    }
    framework::ScriptAdjustment(messages(), adjust_, state().workdir)
        .editAndCompile(kScript, framework::ScriptAdjustment::Kind::Screen);
}

}  // namespace orlex::assets
