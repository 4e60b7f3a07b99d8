// The customer discount and the promotion step of a goods click over a working copy of
// the order: the five kinds in order (time-limited sale, time-limited promotion,
// quantity, full amount, matching), each read by the goods' menu keys in the host's
// mode. A failed promotion or holiday read stops the click; single values (names,
// prices, costs, the customer's rate) come empty after their retries instead.
#pragma once

#include <QString>
#include <optional>

#include "pos/core/CatalogSource.h"
#include "pos/core/HostDialogs.h"
#include "pos/core/Order.h"
#include "pos/core/PosEnvironment.h"
#include "pos/core/PromotionRules.h"

namespace orlex::db { class DataSession; }

namespace orlex::pos {

struct PromotionOutcome {
    bool failed = false;   // a read failed; its message is shown
    QString refusal;       // not empty: the goods is refused with this message
};

class PromotionEngine {
public:
    // `session` holds the temporary choice table of the matching promotion.
    PromotionEngine(PosEnvironment& env, CatalogSource& catalog, HostDialogs& dialogs, db::DataSession& session,
                    bool serverMode)
        : env_(env), catalog_(catalog), dialogs_(dialogs), session_(session), server_(serverMode) {}

    // mark8 317: the customer's rate on the goods line's saleprice (not for notdis lines).
    void customerDiscount(OrderLine& line, const QString& customer);

    // Runs the five kinds on order.lines[goodsIndex]; granted lines take the line numbers
    // after `lastLineNo`, which is left at the last one given.
    PromotionOutcome run(Order& order, int goodsIndex, const QString& sizeName, long& lastLineNo);

private:
    struct MenuGoods {
        QString goodno, goodname2, mkdname;
        text::Decimal listprice;
        long kpkno = 0;
    };
    // Rows of a promotion table for the goods; nullopt after a failed read (message shown).
    std::optional<std::vector<db::Record>> promotionRows(const std::string& table, const QString& tsmno, long gpkno);
    std::optional<bool> holidayToday();
    // Single-value look-ups, empty when the row is missing or the look-up gave up.
    MenuGoods menuGoods(const QString& tsmno, long gpkno);
    text::Decimal goodsCost(const QString& goodno);
    // The rows of the goods whose window holds (the full amount: on the goods ordered),
    // the first of them and whether its day matches; failed after a failed read.
    struct HeldRow {
        bool failed = false;
        std::vector<db::Record> rows;
        std::optional<db::Record> row;
        bool dayMatches = false;
    };
    HeldRow heldRow(const std::string& table, const QString& tsmno, long gpkno, DayRule rule, bool goodsOrderedOnly);
    bool quantityPromotion(Order& order, int goodsIndex, const db::Record& row, long& lastLineNo);
    bool matchingPromotion(Order& order, int goodsIndex, const db::Record& row, long& lastLineNo);
    void markUsedUp(Order& order, const OrderLine& goods);
    // A granted or matching line with its own key and bundle, after the last line number.
    static OrderLine promotedLine(Order& order, long& lastLineNo, const MenuGoods& menu, const QString& tsmno,
                                  long gpkno, const text::Decimal& quantity, const text::Decimal& price,
                                  const text::Decimal& cost);
    void failedRead();

    PosEnvironment& env_;
    CatalogSource& catalog_;
    HostDialogs& dialogs_;
    db::DataSession& session_;
    bool server_;
    std::optional<bool> holiday_;
};

}  // namespace orlex::pos
