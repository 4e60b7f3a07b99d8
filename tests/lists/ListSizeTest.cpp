// Pick and result lists as the program's list registry opens them on the 1600×1000 test
// screen: more than five rows, all of them here, and every column without a horizontal
// scroll bar.
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "tests/lists/ListWindowFixture.h"

namespace orlex::testing {
namespace {

using ui::testing::FormDriver;

struct ListCase {
    const char* list;
    std::vector<std::pair<const char*, const char*>> tables;  // table, key field
    const char* selected = "";  // a result list: the query whose cursor it lists
    double top = 5;             // where the opener asks for it, in character rows
};

const ListCase kLists[] = {
    {"seekdept", {{"dept", "deptno"}}},
    {"seekkeeper", {{"keeper", "keeperno"}}, "", 60},  // asked for near the screen's foot
    {"seekasset", {{"asset", "astno"}}},
    {"seekastkind", {{"astkind", "kindno"}}},
    {"seeksup", {{"sup", "supno"}}},
    {"seekasdep", {{"asdep", "tradeno"}}},
    {"seekasidpri", {{"asidpri", "tradeno"}, {"asset", "astno"}}},
    {"seekrisk", {{"as_risk", "rtradeno"}, {"asset", "astno"}}},
    {"seekbkin", {{"as_bkin", "bkinno"}, {"as_brout", "broutno"}}},
    {"lookasdep", {{"asdep", "tradeno"}, {"dept", "deptno"}, {"astkind", "kindno"}},
     "SELECT d.* FROM asdep d ORDER BY d.tradeno COLLATE BIG5"},
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.list; }

class ListSizeTest : public ListWindowFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListSizeTest, ShowsItsRowsAndColumnsWithoutScrolling) {
    const ListCase& k = GetParam();
    run([&](shell::ProgramShell& program, QMdiArea&) {
        for (const auto& [table, key] : k.tables) seed(program.session(), table, key);
        if (*k.selected) {
            ASSERT_NE(program.session().query(k.selected, {}, "_found"), nullptr);
        }
        bool shown = false;
        QTimer::singleShot(0, [&] {
            framework::PickListForm* list = shownList();
            if (!list) return closeModal();
            shown = true;
            expectRowsAndColumnsInSight(*list);
            FormDriver::click(list->Showgrid1->Command2);
        });
        desktopServices->pickLists().pick({QString::fromLatin1(k.list), QString(), k.top, 20, nullptr, {}});
        EXPECT_TRUE(shown) << k.list;
    });
}

INSTANTIATE_TEST_SUITE_P(ProgramLists, ListSizeTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.list); });

}  // namespace
}  // namespace orlex::testing
