// The query windows of the tracking slips: chkassfmt (stock-take), risksfmt (insurance),
// broutsfmt (lending), bkinsfmt (return) and asfixsfmt (repair). A typed slip number is
// handed back as it stands; otherwise the matching slips are listed in the member's result
// list and the chosen number is handed back. The answer is left in cTradeno (cRtradeno for
// the insurance) and returned: a number padded to ten, "NOSHOW" and four blanks after
// Cancel ("NOSHOW" for the insurance), "NOSHOW" after the list's cancel, blank for no row.
#pragma once

#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>
#include <QList>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::tracking {

class TrackingQuery : public framework::QueryWindow {
    Q_OBJECT
public:
    enum class Member { StockTake, Insurance, Lending, Return, Repair };
    TrackingQuery(const framework::FormEnvironment& environment, Member member);
    // Opens the member's window in the caller's session and returns its answer.
    static QString ask(const framework::FormEnvironment& environment, Member member);
    static QString windowName(Member member);

    framework::fgetkey* Number = nullptr;          // the slip number
    framework::fgetkey* Code = nullptr;            // custodian, lending number or asset (by member)
    QLineEdit* CodeName = nullptr;                 // 人員姓名 / 資產名稱
    framework::fgetkey* AssetFrom = nullptr;       // insurance: asset range
    framework::fgetkey* AssetTo = nullptr;
    framework::StrictDateBox* DateFrom = nullptr;  // the member's date range
    framework::StrictDateBox* DateTo = nullptr;
    framework::StrictDateBox* PeriodFrom = nullptr;  // insurance: insured period
    framework::StrictDateBox* PeriodTo = nullptr;
    QButtonGroup* PeriodEnd = nullptr;             // 0 開始日, 1 終止日

    bool confirm() override;
    void cancelled() override;
    const QString& answer() const { return answer_; }

protected:
    void createCriteria(QGridLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    framework::fgetkey* codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                const QString& key, int width);
    QWidget* dateRange(framework::StrictDateBox*& from, framework::StrictDateBox*& to);
    void left(QObject* box);
    void showCodeName();
    QString listAnswer(const std::string& sql, const db::Params& params, const QString& list);
    void setAnswer(const QString& value);

    Member member_;
    QString answer_;
    QString shownSlip_;  // repair: the slip the repair form shows
};

void registerTrackingDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::tracking
