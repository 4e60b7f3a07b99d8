// A fresh working folder per test with the state, scripted messages, a fixed clock and
// host identity, and a helper that writes the settings file a start-up reads.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/SettingsStore.h"
#include "core/common/TempFiles.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/UiServices.h"

namespace orlex::shell::testing {

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
        : messages([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); }),
          clock(QDateTime(QDate(2024, 1, 15), QTime(9, 5, 0))), host(QStringLiteral("WS01#clerk")),
          services{&messages, &messages, &clock, &host, &messages, nullptr}, msg(state, services) {
        state.workdir = dir.path();
    }

    // Writes sysinit.ovl with every main setting "0" but the given positions, and the
    // given stored search path and version.
    void writeSettings(const QList<QPair<int, QString>>& marks, const QString& syspath = QStringLiteral("rpt;prg;udf;jpg;frm;lib"),
                       const QString& oldVersion = QString::fromLatin1(core::AppState::kProgramVersion),
                       const QList<QPair<int, QString>>& marks2 = {}) {
        core::AppState stored;
        stored.workdir = dir.path();
        stored.marks.declare();
        stored.marks.normalise();
        stored.marks.setString(QString(), QString(500, QLatin1Char('0')));
        for (const auto& [position, value] : marks) stored.marks.setMark(QString(), position, value);
        for (const auto& [position, value] : marks2) stored.marks.setMark(QStringLiteral("2"), position, value);
        stored._xsyspath = syspath;
        stored._xoldverno = oldVersion;
        stored._xtitle = QStringLiteral("測試 公司");
        ASSERT_TRUE(core::SettingsStore::save(stored).ok());
    }

    void touch(const QString& name) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    core::AppState state;
    ui::ScriptedMessageService messages;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    ui::UiServices services;
    core::Messages msg;
};

}  // namespace orlex::shell::testing
