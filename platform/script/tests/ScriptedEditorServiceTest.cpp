// The scripted editor service stands in for the user in the edit-then-compile step:
// it records each session, saves what the test scripts, and never opens a window.
#include "platform/script/tests/ScriptFixture.h"

#include "platform/script/ScriptedEditorService.h"

namespace orlex::script::testing {
namespace {

using ScriptedEditorServiceTest = ScriptFixture;

// Queues answers for a scripted editor, opens sessions on a script and a layout, and compiles the
// script after each of its sessions. Answers are used up in the order they were queued, so each
// must be in place before the session that needs it.
TEST_F(ScriptedEditorServiceTest, RecordsSessionsAndSavesTheScriptedText) {
    const QString script = write(QStringLiteral("prg/scr_dept.js"), "ooKey.caption = 'a';\n");
    ScriptedEditorService editors;
    editors.saveNext(QStringLiteral("ooKey.caption = 'b';\n\nooKey.caption = (;\n"));
    editors.closeNext();

    EXPECT_TRUE(editors.editScript(script).saved);
    const ScriptResult checked = host_->compile(script);
    EXPECT_EQ(checked.code, ScriptCode::SyntaxError);
    EXPECT_EQ(checked.line, 3);

    EXPECT_FALSE(editors.editScript(script).saved);
    EXPECT_EQ(host_->compile(script).line, 3) << "closing unchanged leaves the file as it was";

    // The layout file is not created beforehand, so its record must say that it did not exist.
    const QString layout = path(QStringLiteral("rpsup.xml"));
    editors.saveNext(QStringLiteral("<broken"));
    LayoutEditorHooks hooks;
    // Text that does not end in '>' is reported as unclosed; the session still saves it, as a
    // failed check does not block the save.
    hooks.validate = [](const QString& text) { return text.endsWith(QLatin1Char('>')) ? QString() : QStringLiteral("unclosed"); };
    EXPECT_TRUE(editors.editLayout(layout, hooks).saved);

    // The session closed without saving is recorded too, which puts the layout at index 2.
    ASSERT_EQ(editors.calls().size(), 3);
    EXPECT_EQ(editors.calls()[0].kind, ScriptedEditorService::Kind::Script);
    EXPECT_EQ(editors.calls()[0].path, script);
    EXPECT_TRUE(editors.calls()[0].fileExisted);
    EXPECT_EQ(editors.calls()[2].kind, ScriptedEditorService::Kind::Layout);
    EXPECT_FALSE(editors.calls()[2].fileExisted);
    EXPECT_EQ(editors.calls()[2].validation, QStringLiteral("unclosed"));
    EXPECT_TRUE(QFile::exists(layout));
}

}  // namespace
}  // namespace orlex::script::testing
