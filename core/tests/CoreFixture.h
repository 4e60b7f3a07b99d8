// A fresh working folder with a state, scripted services and a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/common/AppState.h"
#include "core/common/Init.h"
#include "core/common/Messages.h"
#include "core/common/TempFiles.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"

namespace orlex::core::testing {

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture()
        : script([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); }),
          clock(QDateTime(QDate(2024, 1, 15), QTime(9, 5, 0))),
          host(QStringLiteral("WS01#alice")) {
        state.workdir = dir.path();
    }

    // Runs a program start on the folder.
    Init::Result startUp(StartupFacilities facilities = {}) {
        Init init(state, messages, clock, temp, std::move(facilities));
        return init.run(1);
    }

    // Writes a settings file made of the given lines.
    void writeSettings(const QStringList& lines) {
        QFile f(dir.filePath(QStringLiteral("sysinit.ovl")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QLatin1Char('\n')).toUtf8());
    }

    QTemporaryDir dir;
    ui::ScriptedMessageService script;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    ui::UiServices services{&script, &script, &clock, &host, &script};
    AppState state;
    Messages messages{state, services};
    TempFiles temp{state};
};

}  // namespace orlex::core::testing
