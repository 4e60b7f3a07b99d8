// The demo's host dialogs: the option dialogs are the stand-ins shown modally, the
// quantity, granted-goods, people and weight dialogs a number prompt, the matching
// promotion's choice and the process dialog a ticked list over the table they are
// handed (a process at the goods' own price plus the ticked steps'); every other
// component is absent from the demo and leaves the caller's variables as they came.
#pragma once

#include "platform/db/DataSession.h"
#include "pos/core/HostDialogs.h"
#include "pos/core/HostProcedures.h"
#include "pos/core/PosEnvironment.h"

class QDialog;

namespace orlex::pos::demo {

class DemoHostDialogs : public HostDialogs {
public:
    DemoHostDialogs(PosEnvironment& env, db::DataSession& session, bool server) : env_(env), session_(session), server_(server) {}

    void tsbomadd1(int, int, long kind, long goodsRow, const QString& menu, int, const QString& source,
                   OptionResults& results) override;
    void mtsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode, const QString& source,
                    OptionResults& results) override {
        tsbomadd1(top, left, kind, goodsRow, menu, mode, source, results);
    }
    void tsbomadd2(int, int, long kind, long goodsRow, const QString& menu, int, OptionResults& results) override;
    void mtsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                    OptionResults& results) override {
        tsbomadd2(top, left, kind, goodsRow, menu, mode, results);
    }
    void tqtyadd(int, int, text::Decimal& lnTradeqty) override;
    void mtqtyadd(int top, int left, text::Decimal& lnTradeqty) override { tqtyadd(top, left, lnTradeqty); }
    void qtyadd(int top, int left, int, text::Decimal& lnTradeqty) override { tqtyadd(top, left, lnTradeqty); }
    void getitemg(GrantedGoods& granted) override;
    void gettsmenui2(const QString& file, const QString& alias) override;
    void prbom1(ProcessChoice& choice) override;
    void prbom1k(ProcessChoice& choice) override { prbom1(choice); }
    void peopleadd(int, int, int, text::Decimal& lnPeopkeqty) override;
    text::Decimal readweight(const QString&, const QString&) override;
    void output4(int, int, const QString&, const QString&, const QString&, const QString&, int) override {}
    void class2(StaffCheck&) override {}
    void class3(StaffCheck&) override {}
    void sptable(const QString&, const QString&, long, const QString&, const QString&, QString&) override {}
    void startSecondScreen() override {}
    void shape7() override {}
    void shape9() override {}
    void shape48() override {}

protected:
    // Shows a dialog of the demo's own modally, until the cashier closes it.
    virtual void runDialog(QDialog& dialog);

private:
    void optionDialog(bool setMeal, long kind, long goodsRow, const QString& menu, const QString& source,
                      OptionResults& results);
    PosEnvironment& env_;
    db::DataSession& session_;
    bool server_;
    HostProcedures procedures_;
};

}  // namespace orlex::pos::demo
