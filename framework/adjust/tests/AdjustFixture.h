// A working folder with a calling form, the scripted editor and an adjust window
// registry whose modal run hands the open window to the test and closes it afterwards.
#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "framework/adjust/AdjustWindow.h"
#include "framework/adjust/AdjustWindowRegistry.h"
#include "framework/tests/FormFixture.h"
#include "platform/script/ScriptedEditorService.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {

class AdjustFixture : public FormFixture {
protected:
    AdjustFixture() : registry(AdjustServices{&editor, [this](const QString& path) { return compiled(path); }}) {
        registry.setModalRunner([this](AdjustWindow& window) {
            ++opened;
            ui::testing::FormDriver::showActive(window.form1());
            if (whileOpen) whileOpen(window);
            ui::testing::FormDriver::click(window.Scmdbtn2);
            EXPECT_TRUE(window.releasing());
        });
    }

    // A started form set of that name, as the adjust button's owner.
    std::unique_ptr<stdforms> caller(const QString& name) {
        auto form = std::make_unique<stdforms>(environment, name);
        form->start();
        return form;
    }

    QString prgPath(const QString& script) const { return dir.path() + QStringLiteral("/prg/") + script + QStringLiteral(".js"); }
    void writeScript(const QString& script, const QByteArray& source) {
        QDir(dir.path()).mkpath(QStringLiteral("prg"));
        QFile file(prgPath(script));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source);
    }
    // The next message is the missing-file notice of that kind ("欄位名稱調整檔", "匯出檔").
    void expectMissing(const QString& what, const QString& path) {
        messages.expect(QLatin1Char('S'),
                        QStringLiteral("^") + QRegularExpression::escape(what + QStringLiteral("(") + path +
                                                                         QStringLiteral("),不存在")) +
                            QStringLiteral("$"),
                        core::Messages::kOk);
    }
    void expectCompileNotice() {
        messages.expect(QLatin1Char('S'), QStringLiteral("^請按確定鈕開始編譯程式!$"), core::Messages::kOk);
    }

    // The check run after an edit: it must come after the editor and the notice.
    script::ScriptResult compiled(const QString& path) {
        compiledPaths << path;
        const QString edited = editor.calls().isEmpty() ? QString() : editor.calls().last().path;
        const QString shown = messages.messages().isEmpty() ? QString() : messages.messages().last().request.text;
        EXPECT_EQ(edited, path);
        EXPECT_EQ(shown, QStringLiteral("請按確定鈕開始編譯程式!"));
        return script::ScriptResult::success(path);
    }

    script::ScriptedEditorService editor;
    AdjustWindowRegistry registry;
    std::function<void(AdjustWindow&)> whileOpen;
    QStringList compiledPaths;
    int opened = 0;
};

}  // namespace orlex::framework::testing
