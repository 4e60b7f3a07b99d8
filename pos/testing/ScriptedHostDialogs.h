// A fake of every host dialog: it records each call (name, arguments in order and the
// caller's variables as handed over) and answers from a script: per dialog name a queue
// of answers that set the caller's variables by name. A dialog without an answer leaves
// the variables as they came.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/text/Decimal.h"
#include "pos/core/HostDialogs.h"

namespace orlex::db { class DataSession; }

namespace orlex::pos::testing {

class ScriptedHostDialogs final : public HostDialogs {
public:
    struct Call {
        QString name;
        QVariantList arguments;
        QVariantMap variables;  // the caller's variables on the way in
    };
    // Sets variables on the way out ("lnTradeqty", "lcPmemo" ...); may look at the call.
    using Answer = std::function<void(const Call& call, QVariantMap& variables)>;

    void expect(const QString& dialog, Answer answer) { answers_[dialog.toLower()].append(std::move(answer)); }
    // Answers the next call of the dialog by setting one variable.
    void answer(const QString& dialog, const QString& variable, const QVariant& value);

    // Answers the next gettsmenui2 as a cashier does: ticks the rows of the choice table it
    // is handed (1-based, in table order) and sets their quantities. `rowAtOpen` gets the
    // row the table stood on when the dialog opened (0 when none).
    struct Tick {
        int row = 0;
        text::Decimal quantity;
    };
    void tickChoices(db::DataSession& session, std::vector<Tick> ticks, long* rowAtOpen = nullptr);

    const QList<Call>& calls() const { return calls_; }
    QStringList names() const;
    int pending() const;
    // What runs while a modal dialog would be open (a stand-in form's clicks).
    std::function<void(const Call& call, OptionResults& results)> duringOptionDialog;

    void tsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                   const QString& seasoningSource, OptionResults& results) override;
    void mtsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                    const QString& seasoningSource, OptionResults& results) override;
    void tsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                   OptionResults& results) override;
    void mtsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                    OptionResults& results) override;
    void tqtyadd(int top, int left, text::Decimal& lnTradeqty) override;
    void mtqtyadd(int top, int left, text::Decimal& lnTradeqty) override;
    void qtyadd(int top, int left, int mode, text::Decimal& lnTradeqty) override;
    void getitemg(GrantedGoods& granted) override;
    void gettsmenui2(const QString& file, const QString& alias) override;
    void prbom1(ProcessChoice& choice) override;
    void prbom1k(ProcessChoice& choice) override;
    void peopleadd(int a, int b, int c, text::Decimal& lnPeopkeqty) override;
    text::Decimal readweight(const QString& control, const QString& setting) override;
    void output4(int a, int b, const QString& tableNo, const QString& time, const QString& area, const QString& staff,
                 int paddmode) override;
    void class2(StaffCheck& check) override;
    void class3(StaffCheck& check) override;
    void sptable(const QString& motherTable, const QString& area, long motherPkno, const QString& file,
                 const QString& alias, QString& lcWork_mark) override;
    void startSecondScreen() override;
    void shape7() override;
    void shape9() override;
    void shape48() override;

private:
    // Records the call and runs its answer over the variables.
    QVariantMap run(const QString& name, const QVariantList& arguments, const QVariantMap& variables);
    void optionDialog(const QString& name, const QVariantList& arguments, OptionResults& results);
    void process(const QString& name, ProcessChoice& choice);
    void staff(const QString& name, StaffCheck& check);
    void quantity(const QString& name, const QVariantList& arguments, text::Decimal& lnTradeqty);
    QMap<QString, QList<Answer>> answers_;
    QList<Call> calls_;
};

}  // namespace orlex::pos::testing
