// The entry model form "傳票分錄管理系統": a model's code and usage name with its lines
// (account, debit and credit amount sources, reference flag). Serial codes come from
// the model counter under mark 345 "0", typed codes otherwise; Save refuses a line with
// neither source and a code another model holds.
#pragma once

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"

namespace orlex::accounting {

class model : public framework::stdforms {
    Q_OBJECT
public:
    explicit model(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;  // 分錄代號
    framework::getkey* Getkey1 = nullptr;    // 用途名稱
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    bool serialCodes() const;  // mark 345 "0"
    void startModel();         // after the framework's New
    void saveModel();
    void search();
    void browse();
    void print();
    void numberLine();         // a line numbered 0 takes its row number
    void standOn(const QString& modelno);

protected:
    void createMembers() override;

private:
    bool codeFree();  // inside Save's transaction
};

}  // namespace orlex::accounting
