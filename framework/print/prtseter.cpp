// The print setter's buttons, their settings and rights, and the calls of the run method.
#include "framework/print/prtseter.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QShortcutEvent>

#include "core/common/RightsGuard.h"
#include "framework/EntryLog.h"
#include "framework/editing/AdjustWindows.h"
#include "framework/print/PrinterSetup.h"
#include "framework/stdforms.h"
#include "platform/report/output/PageRangePicker.h"
#include "platform/report/output/PrinterDialogService.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {
namespace {

struct ButtonDesign {
    const char* member;
    const char* chinese;
    const char* english;
    char key;
    const char* picture;
    int rightsPosition;  // 0: not gated
};

// In the order of the members.
constexpr ButtonDesign kPreview{"prvbtn", "螢幕預視", "Preview", 'V', "kvprtview.bmp", 3};
constexpr ButtonDesign kConvert{"trsbtn", "報表轉檔", "Convert", 'T', "kvfile.bmp", 4};
constexpr ButtonDesign kPrint{"prtbtn", "印表列印", "Print", 'W', "kvprinter.bmp", 2};
constexpr ButtonDesign kExit{"exitbtn", "結束離開", "Exit", 'H', "kvexit.bmp", 0};
constexpr ButtonDesign kPrinterSetup{"prtsetbtn", "印表機設定", "Print Set", 'X', "kvsetprt.bmp", 5};
constexpr ButtonDesign kAdjust{"prgsetbtn", "程式調整", "Modify", 'G', "kvsetprg.bmp", 7};
constexpr ButtonDesign kExport{"exportbtn", "資料匯出", "DataExprot", 'E', "kvexport.bmp", 6};

int leadingNumber(const QString& text) {
    int at = 0;
    while (at < text.size() && text.at(at) == QLatin1Char(' ')) ++at;
    int number = 0;
    // Nine digits at most, so that no typed text can overflow.
    for (int digits = 0; at < text.size() && text.at(at).isDigit() && digits < 9; ++at, ++digits) {
        number = number * 10 + text.at(at).digitValue();
    }
    return number;
}

}  // namespace

prtseter::prtseter(stdforms& form, const PrintSetterServices& services, QWidget* parent, const QString& name)
    : QWidget(parent), form_(form), services_(services) {
    setObjectName(name);
    const bool english = form.english();
    const auto designed = [english](const ButtonDesign& d) {
        return QString::fromUtf8(english ? d.english : d.chinese) + QStringLiteral("\\<") + QLatin1Char(d.key);
    };
    const auto dress = [&form](QPushButton* button, const ButtonDesign& d) {
        button->setObjectName(QLatin1String(d.member));
        const QString picture = form.state().workPath(QStringLiteral("jpg/") + QLatin1String(d.picture));
        if (QFile::exists(picture)) button->setIcon(QIcon(picture));
    };
    const auto gated = [&](const ButtonDesign& d) {
        auto* button = new GatedButton(form, d.rightsPosition, designed(d), this);
        dress(button, d);
        return button;
    };

    prvbtn = gated(kPreview);
    trsbtn = gated(kConvert);
    prtbtn = gated(kPrint);
    exitbtn = new QPushButton(ui::KeyMap::accessKeyCaption(designed(kExit)), this);
    dress(exitbtn, kExit);
    prtsetbtn = gated(kPrinterSetup);
    prgsetbtn = gated(kAdjust);
    exportbtn = gated(kExport);
    prtbtn->setToolTip(text("按左鍵列印至印表機,按右鍵可選擇列印頁數",
                            "Press the left button to print to a printer, right-click to select print pages"));

    runboy = new QLabel(this);
    runboy->setObjectName(QStringLiteral("runboy"));
    const QString animation = form.state().workPath(QStringLiteral("jpg/kvrun.gif"));
    if (QFile::exists(animation)) {
        auto* movie = new QMovie(animation, {}, runboy);
        runboy->setMovie(movie);
        movie->start();
    }
    runboy->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(prvbtn), static_cast<QWidget*>(trsbtn), static_cast<QWidget*>(prtbtn),
                       static_cast<QWidget*>(exitbtn), static_cast<QWidget*>(prtsetbtn),
                       static_cast<QWidget*>(prgsetbtn), static_cast<QWidget*>(exportbtn),
                       static_cast<QWidget*>(runboy)}) {
        row->addWidget(w);
        if (w != runboy) w->installEventFilter(this);
    }

    const auto onRightClick = [this](GatedButton* button, auto action) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this, [this, button, action] {
            if (button->isEnabled() && button->entryTest() && form_.gate().mayLeaveFocused()) action();
        });
    };
    prvbtn->onClick([this] { output(PrintRequest::Preview); });
    trsbtn->onClick([this] { output(PrintRequest::Converter); });
    prtbtn->onClick([this] { output(PrintRequest::Printer); });
    onRightClick(prtbtn, [this] { pageRangePrint(); });
    connect(exitbtn, &QPushButton::clicked, this, [this] { exitForm(); });
    prtsetbtn->onClick([this] { printerSetup(); });
    onRightClick(prtsetbtn, [this] { choosePrinter(); });
    prgsetbtn->onClick([this] { openAdjustWindow(); });
    exportbtn->onClick([this] { output(PrintRequest::Export); });

    if (form.state().getmark(111, 1) == QStringLiteral("1")) {
        prgsetbtn->setEnabled(false);
        prgsetbtn->hide();
    }
    if (form.state().getmark(108, 1) == QStringLiteral("!")) exportbtn->hide();
}

bool prtseter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->isEnabled() || button->isHidden()) return false;
    button->click();
    return true;
}

QString prtseter::text(const char* chinese, const char* english) const {
    return QString::fromUtf8(form_.english() ? english : chinese);
}

void prtseter::runbtnClick(const PrintRequest& request) {
    if (runMethod_) runMethod_(request);
}

int prtseter::rightsPositionOf(int kind) {
    switch (kind) {
    case PrintRequest::Printer: return core::RightsGuard::kNew;
    case PrintRequest::Preview: return core::RightsGuard::kSearch;
    case PrintRequest::Converter: return core::RightsGuard::kEdit;
    case PrintRequest::Export: return core::RightsGuard::kPrint;
    default: return core::RightsGuard::kUsable;
    }
}

void prtseter::output(int kind) {
    if (!form_.allows(rightsPositionOf(kind))) return;
    PrintRequest request;
    request.lnPrint = kind;
    if (kind == PrintRequest::Export) request.lcXr2exp_prg = QStringLiteral("ex_") + form_.formSetName().trimmed();
    runboy->show();
    runboy->repaint();  // the run method may hold the event loop until it is done
    runbtnClick(request);
    runboy->hide();
}

std::pair<int, int> prtseter::pageRange(const QString& pagescope) {
    const int dash = pagescope.indexOf(QLatin1Char('-'));
    if (dash < 0) return {0, 0};
    return {leadingNumber(pagescope.left(dash)), leadingNumber(pagescope.mid(dash + 1))};
}

void prtseter::pageRangePrint() {
    if (!services_.pageRange || !form_.allows(core::RightsGuard::kNew)) return;
    const QString lcPagescope = services_.pageRange->pick(text("列印頁數選擇視窗", "Print pages to select"));
    // Cancel answers "NOPRT"; a window closed by its close box gave no answer, and
    // prints nothing either rather than every page.
    if (lcPagescope.isEmpty() || lcPagescope == report::PageRangePicker::kNoPrint) return;
    PrintRequest request;
    std::tie(request.lnBpageno, request.lnEpageno) = pageRange(lcPagescope);
    runbtnClick(request);
    form_.refresh();
}

void prtseter::printerSetup() {
    if (form_.allows(core::RightsGuard::kDelete)) PrinterSetup::run(form_, services_);
}

void prtseter::choosePrinter() {
    if (!form_.allows(core::RightsGuard::kDelete)) return;
    // A cancelled choice keeps the current printer.
    if (services_.printerDialogs && services_.printer) services_.printerDialogs->choosePrinter(*services_.printer);
}

void prtseter::openAdjustWindow() {
    if (!services_.adjustWindows || !form_.allows(core::RightsGuard::kScreen)) return;
    const QString own = QStringLiteral("Scr_") + form_.formSetName().trimmed();
    const QString name = form_.pscrprg.trimmed().isEmpty() ? own : form_.pscrprg.trimmed();
    // A print form without an adjust window of its own gets the generic one, as the
    // editing toolbar's adjust button does.
    if (services_.adjustWindows->open(name, form_, QString())) return;
    services_.adjustWindows->open(QStringLiteral("scr_stdadj"), form_, own);
}

void prtseter::exitForm() {
    if (EntryLog* log = form_.environment().entryLog; log && log->available()) {
        LogRecord record;
        record.program = form_.form1()->windowTitle();
        record.document = text("離開列印", "Quit print");
        record.action = QStringLiteral("exitbtn");
        log->write(record);
    }
    form_.release();
}

}  // namespace orlex::framework
