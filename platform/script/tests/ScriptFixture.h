// A fresh working folder with prg/ and a temporary folder, a script host over it, and
// a small object tree standing for a form set.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QTemporaryDir>

#include <memory>

#include "platform/script/RecordingSpreadsheetSink.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptVariables.h"

namespace orlex::script::testing {

// A control with the properties of a widget: text, visibility, geometry and font.
class FakeControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QRect geometry MEMBER geometry)
    Q_PROPERTY(QFont font MEMBER font)
public:
    // Gives each test its own working folder, script host, recording sheet and small object tree.
    // SetUp() builds the environment, creates the host from it and then fills context_, which
    // tells a run which variables and objects a script may name. run() stores a source as prg/t.js
    // and has the host execute it with that context. A derived fixture that overrides SetUp() must
    // call this one first, because the host does not exist before.
    FakeControl(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }
    QString text;
    bool visible = true;
    bool enabled = true;
    QRect geometry{10, 20, 100, 24};
    QFont font;
};

class ScriptFixture : public ::testing::Test {
protected:
    // The engine needs an application object; the tests share one.
    static void SetUpTestSuite() {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these must be static. The object is left in place for later suites, which find it
        // through instance().
        static int argc = 1;
        static char name[] = "script_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("prg")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("tmp")));
        ScriptEnvironment env;
        env.locator = ScriptLocator(dir_.path(), {QStringLiteral("prg")});
        env.tempFolder = path(QStringLiteral("tmp"));
        env.spreadsheet = &sheet_;
        // Positions count from 1: with marks "0120", position 2 and length 2 give "12". A
        // non-empty key gives an empty text. marks_ is read at each call, so a test may change it
        // after SetUp().
        env.runtime.marks = [this](const QString& key, int position, int length) {
            return key.isEmpty() ? marks_.mid(position - 1, length) : QString();
        };
        host_ = std::make_unique<ScriptHost>(std::move(env));

        formSet_.setObjectName(QStringLiteral("dept"));
        form_ = new FakeControl(QStringLiteral("Form1"), &formSet_);
        // Label1 hangs below this box, yet scripts write ooKey.Label1, so the lookup has to see
        // through unnamed objects.
        auto* unnamedBox = new QObject(form_);  // a layout container without a name
        label_ = new FakeControl(QStringLiteral("Label1"), unnamedBox);
        text_ = new FakeControl(QStringLiteral("Text1"), form_);
        context_.variables = &variables_;
        context_.members = &formSet_;
        context_.objects = {{QStringLiteral("ooKey"), form_}, {QStringLiteral("thisformset"), &formSet_}};
    }

    QString path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
    // Replaces an existing file. The bytes are flushed when `file` is closed on return, before the
    // caller can use the path.
    QString write(const QString& relative, const QByteArray& text) const {
        QFile file(path(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QFileInfo(file).absoluteFilePath();
    }
    ScriptResult run(const QByteArray& source) {
        return host_->runFile(write(QStringLiteral("prg/t.js"), source), context_);
    }

    QTemporaryDir dir_;
    QString marks_ = QStringLiteral("0120");
    RecordingSpreadsheetSink sheet_;
    // Declared after dir_, marks_ and sheet_ so that it is destroyed before them; its environment
    // points at the sheet and at this fixture.
    std::unique_ptr<ScriptHost> host_;
    QObject formSet_;
    // These three belong to the tree under formSet_, which deletes them.
    FakeControl* form_ = nullptr;
    FakeControl* label_ = nullptr;
    FakeControl* text_ = nullptr;
    ScriptVariables variables_;
    ScriptContext context_;
};

}  // namespace orlex::script::testing
