// The script and layout editor windows, driven without their modal loop: loading,
// saving, the syntax check's line, the layout hooks and the question on unsaved changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/script/widgets/CodeEditor.h"
#include "platform/script/widgets/LayoutEditorWindow.h"
#include "platform/script/widgets/ScriptEditorWindow.h"
#include "platform/ui/ScriptedMessageService.h"

namespace orlex::script {
namespace {

// Drives both editor windows against real files in a temporary directory that lives for one test.
// The helpers put bytes on disk and read them back, so a test can compare the editor's text with
// the file at each step. The question on closing goes to a scripted message service instead of a
// user.
class EditorWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps referring to argc and argv after its constructor returns, so these
        // must outlive this function.
        static int argc = 1;
        static char name[] = "script_widgets_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    QString file(const QString& name, const QByteArray& text) {
        const QString path = dir_.filePath(name);
        // The destructor closes the file on return, so the bytes are flushed before an editor
        // opens the path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
    ui::ScriptedMessageService messages_;
};

TEST_F(EditorWindowsTest, ScriptEditorChecksTheTextAsTypedAndSavesOnRequest) {
    const QString path = file(QStringLiteral("scr_dept.js"), "ooKey.caption = 'a';\n");
    ScriptEditorWindow window(path, &messages_);
    EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("ooKey.caption = 'a';\n"));

    window.editor()->setPlainText(QStringLiteral("var a = 1;\nvar b = (;\nvar c = 3;\n"));
    const ScriptResult result = window.compile();
    EXPECT_EQ(result.code, ScriptCode::SyntaxError);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(window.editor()->currentLine(), 2);
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("第 2 行")));
    EXPECT_EQ(read(path), QByteArray("ooKey.caption = 'a';\n")) << "checking writes nothing";

    // Text outside ASCII also checks that the file is written as UTF-8.
    window.editor()->setPlainText(QStringLiteral("ooKey.caption = '部門';\n"));
    EXPECT_TRUE(window.compile().ok());
    ASSERT_TRUE(window.save());
    EXPECT_TRUE(window.wasSaved());
    EXPECT_EQ(QString::fromUtf8(read(path)), QStringLiteral("ooKey.caption = '部門';\n"));
}

TEST_F(EditorWindowsTest, ClosingWithChangesAsksAndKeepsOrDropsThem) {
    // Yes saves and closes, No closes and leaves the file alone, Cancel keeps the window open and
    // the file as it was.
    struct Case { int answer; bool closed; const char* fileAfter; };
    const Case cases[] = {
        {int(ui::MessageButton::Yes), true, "changed"},
        {int(ui::MessageButton::No), true, "original"},
        {int(ui::MessageButton::Cancel), false, "original"},
    };
    for (const Case& c : cases) {
        const QString path = file(QStringLiteral("s.js"), "original");
        ScriptEditorWindow window(path, &messages_);
        // Replacing a selection sets the modified flag. setPlainText() would clear it, and done()
        // would then ask nothing.
        window.editor()->selectAll();
        window.editor()->insertPlainText(QStringLiteral("changed"));  // as typed: the text is modified
        messages_.expect(QLatin1Char('Y'), QStringLiteral("是否存檔"), c.answer);
        // open() returns at once, unlike exec(), so the test can call accept() itself, which leads
        // into done() and its question.
        window.open();
        window.accept();
        EXPECT_EQ(!window.isVisible(), c.closed) << c.answer;
        EXPECT_EQ(read(path), QByteArray(c.fileAfter)) << c.answer;
    }
}

TEST_F(EditorWindowsTest, LayoutEditorStartsAMissingLayoutEmptyAndOffersTheHooks) {
    // Nothing creates this file beforehand, so the window takes the new-file branch of load().
    const QString path = dir_.filePath(QStringLiteral("rpasset.xml"));
    QStringList previewed;
    LayoutEditorHooks hooks;
    hooks.validate = [](const QString& text) {
        return text.contains(QStringLiteral("<layout")) ? QString() : QStringLiteral("no layout element");
    };
    hooks.preview = [&](const QString& text) { previewed << text; };
    LayoutEditorWindow window(path, hooks, &messages_);
    EXPECT_TRUE(window.editor()->toPlainText().isEmpty());
    EXPECT_EQ(window.validate(), QStringLiteral("no layout element"));

    window.editor()->setPlainText(QStringLiteral("<layout name=\"rpasset\"/>"));
    EXPECT_TRUE(window.validate().isEmpty());
    window.preview();
    // Each preview appends one entry, so this also checks that the hook ran exactly once.
    EXPECT_EQ(previewed, QStringList{QStringLiteral("<layout name=\"rpasset\"/>")});
    // Checking and previewing work on the editor's text alone; the file first appears with save().
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(window.save());
    EXPECT_EQ(read(path), QByteArray("<layout name=\"rpasset\"/>"));
}

}  // namespace
}  // namespace orlex::script
