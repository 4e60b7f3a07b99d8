// Qt's standard button texts follow the program's language.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/QtTranslations.h"

namespace {

TEST(QtTranslations, StandardButtonsInChineseUnlessEnglish) {
    int argc = 1;
    char name[] = "ui_tests";
    // QCoreApplication keeps referring to argc and argv, so they are declared before it and
    // outlive it.
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // A lambda, so that each call looks the text up again; a stored string would keep the first
    // language.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_TRUE(orlex::ui::QtTranslations::apply(false)) << "qtbase_zh_TW missing in " << orlex::ui::QtTranslations::folder().toStdString();
    EXPECT_EQ(cancel(), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("是(&Y)"));
    EXPECT_TRUE(orlex::ui::QtTranslations::apply(false));  // once only
    // For English, false is the expected answer: the source text shows again.
    EXPECT_FALSE(orlex::ui::QtTranslations::apply(true));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

}  // namespace
