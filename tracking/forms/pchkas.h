// The stock-take slip print "資產盤點單列印": the slip number (typed or picked) and
// "資產類別分張"; the run method sets the slip's head values and lists its stored lines
// with their assets, in line order (rpchkas) or by category with a page each (rpchkas2).
#pragma once

#include "framework/chkbox.h"
#include "framework/fgetkey.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::tracking {

class pchkas : public framework::stdforms {
    Q_OBJECT
public:
    pchkas(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services, const QString& tradeno);
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                    const QString& tradeno);

    framework::fgetkey* Fgetkey1 = nullptr;  // 盤點單號
    QCheckBox* ByKind = nullptr;             // 資產類別分張
    framework::prtseter* Prtseter1 = nullptr;

    // A slip without lines prints an empty report.
    void run(const framework::PrintRequest& request);
    report::ReportVariables headValues(const std::string& tradeno);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
    QString tradeno_;
};

}  // namespace orlex::tracking
