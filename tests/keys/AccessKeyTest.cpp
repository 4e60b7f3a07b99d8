// Through the running program: in each window that a menu bar opens, every access key
// shown (the underlined letter of a button or a label) belongs to one control only, so
// that Alt with the letter reaches it instead of only moving the focus between two.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>

#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

struct Bar {
    int pad;
    const char* caption;
};

class AccessKeyTest : public shell::testing::ProgramRunFixture, public ::testing::WithParamInterface<Bar> {};

// The controls of a window by the access key they show.
QMap<QString, QStringList> accessKeys(QWidget* window) {
    QMap<QString, QStringList> keys;
    const auto add = [&](QWidget* w, const QString& text) {
        if (!w->isVisibleTo(window)) return;
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys[key.toString()].append(text);
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b, b->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) add(l, l->text());
    return keys;
}

TEST_P(AccessKeyTest, EachAccessKeyOfAWindowReachesOneControl) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        framework::stdforms* form = openNewest(program, workspace, GetParam().pad, QString::fromUtf8(GetParam().caption));
        ASSERT_NE(form, nullptr) << GetParam().caption;
        const QMap<QString, QStringList> keys = accessKeys(form->form1());
        EXPECT_FALSE(keys.isEmpty());
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": " << it.value().join(QStringLiteral(", ")).toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessKeyTest,
                         ::testing::Values(Bar{1, "資產增加單管理系統"}, Bar{4, "資產攤提作業管理系統"},
                                           Bar{4, "資產提列折舊管理系統"}, Bar{4, "部門分攤比例設定處理"},
                                           Bar{1, "資產移轉單管理系統"}, Bar{5, "資產提列折舊轉帳"},
                                           Bar{5, "傳票分錄設定系統"}),
                         [](const ::testing::TestParamInfo<Bar>& info) { return "Window" + std::to_string(info.index); });

}  // namespace
}  // namespace orlex
