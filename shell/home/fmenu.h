// The home form set fmenu, known program-wide as fmenuv5: frameless at the top edge of
// the workspace and below every other window, with a tab strip over the home panel
// (company picture and bulletin board) and the three flow panels whose hot zones open
// the program's forms; beside them the information block, the two-day calendar, the
// sibling launchers, the links to the maker and the adjust button; below, the ticker and
// the exit zones. It runs in a private data session in state 3.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "framework/adjust/AdjustServices.h"
#include "framework/stdforms.h"
#include "shell/home/BulletinStore.h"
#include "shell/home/TickerState.h"

class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QStackedLayout;
class QTimer;

namespace orlex::framework { class getkey; }

namespace orlex::shell::home {

class ClickLabel;
class FlowDiagram;

// What the home form needs of the program around it.
struct HomeLinks {
    // Opens a form by name with or without its (menu, bar) pair.
    std::function<void(const QString& form, std::optional<std::pair<int, int>> pair)> openForm;
    // Writes the exit record and ends the event loop.
    std::function<void()> exitRun;
    QString operatingSystem;           // name and version, from the host layer
    framework::AdjustServices adjust;  // the script editor behind the adjust button
};

class fmenu final : public framework::stdforms {
    Q_OBJECT
    Q_PROPERTY(QString pkorvane_url MEMBER pkorvane_url)
    Q_PROPERTY(QString pkorvane_mail MEMBER pkorvane_mail)
    Q_PROPERTY(QString psys01path MEMBER psys01path)
    Q_PROPERTY(QString psys01exe MEMBER psys01exe)
    Q_PROPERTY(QString psys02path MEMBER psys02path)
    Q_PROPERTY(QString psys02exe MEMBER psys02exe)
    Q_PROPERTY(QString psys03path MEMBER psys03path)
    Q_PROPERTY(QString psys03exe MEMBER psys03exe)
    Q_PROPERTY(QString psys04path MEMBER psys04path)
    Q_PROPERTY(QString psys04exe MEMBER psys04exe)
    Q_PROPERTY(QString psys05path MEMBER psys05path)
    Q_PROPERTY(QString psys05exe MEMBER psys05exe)
    Q_PROPERTY(QString psys06path MEMBER psys06path)
    Q_PROPERTY(QString psys06exe MEMBER psys06exe)

public:
    static inline const QString kName = QStringLiteral("fmenuv5");
    static constexpr int kPanels = 4;

    fmenu(const framework::FormEnvironment& environment, HomeLinks links);
    ~fmenu() override;

    // Form-set initialisation: the form in the workspace inside `host` (which owns this
    // form set), frameless at the top edge and centred across, kept below every other
    // window; the anchors are set and the ticker's timer starts.
    QMdiSubWindow* placeIn(QMdiArea& workspace, QWidget* host);
    // Sets _xtop1 ... _xleft4 from the form's top row and left column in character cells.
    void setAnchors(double topRow, double leftColumn);

    // ---- properties of the form set
    QString pkorvane_url;   // the maker's web address; empty: not set
    QString pkorvane_mail;  // the maker's sales mail address; empty: not set
    std::array<int, BulletinStore::kBoardLines> ppub{};  // the number each bulletin line shows
    TickerState ticker;
    // The six launchers' folders and programs (\kvsys\telma ...).
    QString psys01path, psys01exe;
    QString psys02path, psys02exe;
    QString psys03path, psys03exe;
    QString psys04path, psys04exe;
    QString psys05path, psys05exe;
    QString psys06path, psys06exe;

    // ---- members, for the window and its tests
    QWidget* panel(int n) const { return panels_[size_t(n)]; }  // 0 fmain, 1 f1, 2 f2, 3 f3
    ClickLabel* tab(int n) const { return tabs_[size_t(n)]; }
    FlowDiagram* flow(int n) const { return flows_[size_t(n)]; }  // 0 f1 .. 2 f3
    void showPanel(int n);
    ClickLabel* bulletinLine(int n) const { return lines_[size_t(n)]; }  // 0 .. 14
    ClickLabel* bulletinDot(int n) const { return dots_[size_t(n)]; }
    QLineEdit* tickerBox() const { return tickerBox_; }
    QTimer* tickerTimer() const { return timer_; }
    QPushButton* exitZone(int which) const { return which == 1 ? exit1_ : exit2_; }
    QPushButton* launcher(int n) const { return launchers_[size_t(n)]; }  // 0 .. 5
    QPushButton* adjustButton() const { return adjust_; }
    ClickLabel* serviceLink() const { return service_; }
    ClickLabel* makerLink() const { return maker_; }
    ClickLabel* webLink() const { return web_; }
    ClickLabel* mailLink() const { return mail_; }
    QString designerCaption() const;
    QString infoValue(const QString& caption) const;  // "帳號", "時間", "電腦", "系統"
    QString picturePath(int which) const { return picturePaths_[size_t(which)]; }  // logo, title, company, banner
    struct DayTexts { QString day, yearMonth, weekday; bool red = false; };
    DayTexts calendarDay(int which) const;  // 0 today, 1 tomorrow

    // ---- actions
    void tickTicker();
    void clickBulletin(int line);
    void openWeb();
    void mailMaker();
    void launch(int n);
    void adjustScript();

    // The launchers' folder and program properties, 0-based.
    QString& siblingFolder(int n);
    QString& siblingProgram(int n);

protected:
    void createMembers() override;
    // Replaces the base's: no entry record and no placement.
    void initFirstForm() override;

private:
    QWidget* buildHeader();
    QWidget* buildTabStrip();
    QWidget* buildHomePanel();
    QWidget* buildSidebar();
    QWidget* buildFooter();
    void fillBulletinBoard();
    void applyCustomPictures();
    void applyDesignerCaption();
    void setPicture(QLabel* label, const QString& name, int which, QSize size);

    HomeLinks links_;
    std::array<QWidget*, kPanels> panels_{};
    std::array<ClickLabel*, kPanels> tabs_{};
    std::array<FlowDiagram*, 3> flows_{};
    std::array<ClickLabel*, BulletinStore::kBoardLines> lines_{};
    std::array<ClickLabel*, BulletinStore::kBoardLines> dots_{};
    std::array<QPushButton*, 6> launchers_{};
    std::array<QString, 4> picturePaths_;
    std::array<QLabel*, 4> pictures_{};
    QStackedLayout* stack_ = nullptr;
    QLineEdit* tickerBox_ = nullptr;
    QTimer* timer_ = nullptr;
    QPushButton* exit1_ = nullptr;
    QPushButton* exit2_ = nullptr;
    QPushButton* adjust_ = nullptr;
    ClickLabel* service_ = nullptr;
    ClickLabel* maker_ = nullptr;
    ClickLabel* designer_ = nullptr;
    ClickLabel* web_ = nullptr;
    ClickLabel* mail_ = nullptr;
    std::array<framework::getkey*, 4> info_{};
    struct DayWidgets { QLabel* day = nullptr; QLabel* yearMonth = nullptr; QLabel* weekday = nullptr; };
    std::array<DayWidgets, 2> days_{};
    std::unique_ptr<BulletinStore> store_;
};

}  // namespace orlex::shell::home
