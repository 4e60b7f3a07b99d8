// An adjustment script over real widgets: the customary names reach the Qt properties
// of a form, a label, a text box and a check box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptVariables.h"

namespace orlex::script {
namespace {

// Runs one adjustment script through the script host against a small form of real Qt widgets, then
// reads the changes back from the widgets. The context ties ooKey to the form, and the controls
// below it are found by their object names.
TEST(WidgetMembersTest, AdjustmentScriptChangesRealWidgets) {
    static int argc = 1;
    static char name[] = "script_widgets_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    QTemporaryDir dir;
    ScriptHost host(ScriptEnvironment{ScriptLocator(dir.path()), dir.path(), nullptr, nullptr, {}});

    QWidget formSet;
    formSet.setObjectName(QStringLiteral("dept"));
    auto* form = new QWidget(&formSet);
    form->setObjectName(QStringLiteral("Form1"));
    // The label and the text box sit inside this box, yet the script addresses them straight from
    // the form, so the search has to go through a container without a name.
    auto* box = new QGroupBox(form);  // unnamed container
    auto* label = new QLabel(QStringLiteral("部門代號"), box);
    label->setObjectName(QStringLiteral("Slabel1"));
    auto* text = new QLineEdit(box);
    text->setObjectName(QStringLiteral("Text1"));
    auto* check = new QCheckBox(QStringLiteral("停用"), form);
    check->setObjectName(QStringLiteral("Chkbox1"));
    // The label and text box are not added to this layout, so it does not resize them and the
    // width set by the script holds.
    new QVBoxLayout(box);

    ScriptVariables variables;
    // Stored as cOld but assigned and read as cold, so variable names must match without regard to
    // case.
    variables.set(QStringLiteral("cOld"), QString());
    const ScriptContext context{&variables, &formSet, {{QStringLiteral("ooKey"), form}}};
    const ScriptResult result = host.runSource(QStringLiteral(
        "cold = ooKey.slabel1.caption;\n"
        "ooKey.Caption = '部門資料';\n"
        "ooKey.SLABEL1.Caption = '單位代號';\n"
        "ooKey.text1.value = 'D01'; ooKey.Text1.Enabled = false; ooKey.Text1.Width = 120;\n"
        "Form1.chkbox1.value = true; Form1.Chkbox1.Visible = false;\n"
        "ooKey.Slabel1.FontSize = 14;\n"), QStringLiteral("scr_dept.js"), context);
    ASSERT_TRUE(result.ok()) << result.describe().toStdString();
    EXPECT_EQ(variables.value(QStringLiteral("cold")).toString(), QStringLiteral("部門代號"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("部門資料"));
    EXPECT_EQ(label->text(), QStringLiteral("單位代號"));
    EXPECT_EQ(text->text(), QStringLiteral("D01"));
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(text->width(), 120);
    EXPECT_TRUE(check->isChecked());
    // isVisible() would be false even without the script, because the form is never shown;
    // isHidden() tells the difference.
    EXPECT_TRUE(check->isHidden());
    EXPECT_EQ(label->font().pointSizeF(), 14.0);
}

}  // namespace
}  // namespace orlex::script
