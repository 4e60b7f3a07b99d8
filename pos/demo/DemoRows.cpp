#include "pos/demo/DemoRows.h"

#include <utility>
#include <vector>

#include "pos/testing/fixture/PosCatalogue.h"

namespace orlex::pos::demo {
namespace {

using testing::PosCatalogue;
using Row = PosCatalogue::Row;

// A promotion row valid every day of the years the demo may run in.
Row promotion(Row own) {
    Row row{{"begdate", "2020-01-01"}, {"enddate", "2099-12-31"}, {"beghour", "00"},
            {"begmin", "00"},          {"endhour", "23"},         {"endmin", "59"}};
    row.insert(row.end(), own.begin(), own.end());
    return row;
}

std::vector<std::pair<std::string, Row>> rows() {
    return {
        {"ctm", {{"ctmno", "C001"}, {"ctmname", "常客"}, {"discrate", "90"}, {"outside", "0"}}},
        {"ctm", {{"ctmno", "C002"}, {"ctmname", "經銷商"}, {"discrate", "0"}, {"outside", "1"}}},
        // Menu goods: 餐點05 at 80 %, two 餐點03 grant one 餐點04 at 1, one 餐點06 offers
        // 餐點07 at 50 or 餐點08 at half price.
        {"promotion1", promotion({{"tsmno", "M01"}, {"gpkno", "5"}, {"promdis", "80"}})},
        {"promotion2", promotion({{"tsmno", "M01"}, {"gpkno", "3"}, {"tsmno2", "M01"}, {"gpkno2", "4"},
                                  {"tradeqty", "2"}, {"tradeqty2", "1"}, {"promprice", "1"}})},
        {"promotion5", promotion({{"tsmno", "M01"}, {"gpkno", "6"}, {"promno", "P01"}, {"line_no", "1"},
                                  {"tsmno2", "M01"}, {"gpkno2", "7"}, {"tradeqty", "1"}, {"tradeqty2", "1"},
                                  {"promprice", "50"}})},
        {"promotion5", promotion({{"tsmno", "M01"}, {"gpkno", "6"}, {"promno", "P01"}, {"line_no", "2"},
                                  {"tsmno2", "M01"}, {"gpkno2", "8"}, {"tradeqty", "1"}, {"tradeqty2", "1"},
                                  {"promdis", "50"}})},
        // Tile goods: 餐點02 at 90 on the tiles, two 餐點03 tiles grant one 餐點04 at 1.
        {"promotion1", promotion({{"goodno", "G002"}, {"promprice", "90"}})},
        {"promotion2", promotion({{"goodno", "G003"}, {"goodno2", "G004"}, {"tradeqty", "2"}, {"tradeqty2", "1"},
                                  {"promprice", "1"}})},
        // A process goods with three steps, and a goods sold by weight (200 a unit).
        {"goods", {{"goodno", "G040"}, {"goodname", "切盤"}, {"listprice", "80"}, {"prmark", "1"}}},
        {"makei", {{"mkno", "MK1"}, {"mkname", "切片"}}},
        {"makei", {{"mkno", "MK2"}, {"mkname", "去骨"}}},
        {"makei", {{"mkno", "MK3"}, {"mkname", "加辣"}}},
        {"prbitem", {{"goodno", "G040"}, {"pkno", "1"}, {"line_no", "1"}, {"mkno", "MK1"}, {"addprice", "10"}}},
        {"prbitem", {{"goodno", "G040"}, {"pkno", "2"}, {"line_no", "2"}, {"mkno", "MK2"}, {"addprice", "20"}}},
        {"prbitem", {{"goodno", "G040"}, {"pkno", "3"}, {"line_no", "3"}, {"mkno", "MK3"}, {"addprice", "5"}}},
        {"goods", {{"goodno", "G041"}, {"goodname", "秤重滷味"}, {"listprice", "200"}, {"weightmk", "1"}}},
    };
}

}  // namespace

bool DemoRows::add(db::DataSession& session, ServerLink* server, std::string* error) {
    for (const auto& [table, row] : rows()) {
        if (!PosCatalogue::insertLocal(session, table, row, error)) return false;
        if (server && !PosCatalogue::insertServer(*server, table, row, error)) return false;
    }
    return true;
}

void DemoRows::switchOn(PosEnvironment& env) {
    auto& marks = env.host.marks;
    // The customer discount and the five promotions of the goods button.
    for (int position : {317, 362, 363, 364, 365, 366}) marks.setMark(QStringLiteral("8"), position, QStringLiteral("1"));
    // The tiles' time-limited and quantity promotions.
    for (int position : {299, 300}) marks.setMark(QStringLiteral("9"), position, QStringLiteral("1"));
}

}  // namespace orlex::pos::demo
