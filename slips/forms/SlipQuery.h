// The query windows of the four value and movement slips (dessetsfmt, asidprisfmt,
// astransfmt, asmovesfmt), one window declared per member: a slip number (checked
// against the slip table except for the reduction), the member's code criteria in the
// order they are tried, and a date range. A typed number is handed over padded to ten;
// otherwise the matching slips are listed in the member's result list. The answer goes
// into cTradeno ("NOSHOW" and four blanks on Cancel).
#pragma once

#include <QGridLayout>
#include <QList>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"
#include "slips/forms/SlipMember.h"

class QLineEdit;

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::slips {

class SlipQuery : public framework::QueryWindow {
    Q_OBJECT
public:
    using Member = SlipMember;

    SlipQuery(const framework::FormEnvironment& environment, Member member);
    // Opens the member's window in the caller's session and returns what it left in cTradeno.
    static QString ask(const framework::FormEnvironment& environment, Member member);
    static QString windowName(Member member);

    framework::fgetkey* Number = nullptr;
    QList<framework::fgetkey*> Codes;  // in the order OK tries them
    QList<QLineEdit*> CodeNames;       // each code's name
    framework::StrictDateBox* DateFrom = nullptr;
    framework::StrictDateBox* DateTo = nullptr;

    bool confirm() override;
    void cancelled() override;

protected:
    void createCriteria(QGridLayout& layout) override;
    void initFormSet(const QVariantList& arguments) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    framework::fgetkey* codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                const QString& key, int width);
    void criterionLeft(QObject* box);
    void codeLeft(int index);
    QList<QWidget*> criteria() const;

    Member member_;
};

void registerSlipQueries(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::slips
