// Settings strings: normalisation after a restore and the position accessors.
#include "core/tests/CoreFixture.h"

#include "core/common/SettingsStore.h"

namespace orlex::core::testing {
namespace {

// Tests the settings strings in two ways: through a full start-up, which restores and normalises a
// written settings file, and on a bare SettingsMarks that has been through no normalising.
// Positions count from 1, so index 39 of a QString is position 40. The last test saves one state
// and starts a second on the same folder, which shows what the file carries over.
QString repeated(char c, int n) { return QString(n, QLatin1Char(c)); }

class SettingsMarksTest : public CoreFixture {};

TEST_F(SettingsMarksTest, NormalisationAfterRestore) {
    // The file has to be in place before startUp() reads it. The lengths are chosen around the
    // limit of 500: 2, 450, five blanks and 520, while strings 2, 9 and j are left out to show
    // what a missing one becomes.
    writeSettings({
        QStringLiteral("_xsysmark C \"12\""),
        QStringLiteral("_xsysmark3 C \"%1\"").arg(repeated('3', 450)),
        QStringLiteral("_xsysmarka C \"%1\"").arg(repeated('a', 450)),
        QStringLiteral("_xsysmark0 C \"     \""),
        QStringLiteral("_xsysmark4 C \"%1\"").arg(repeated('4', 520)),
    });
    ASSERT_EQ(startUp(), Init::Result::Ready);
    const SettingsMarks& m = state.marks;

    // The main string is padded with blanks, never with "0".
    EXPECT_EQ(m.string(QString()), QStringLiteral("12") + repeated(' ', 498));
    // Missing string 2 and blank string 0: 400 "0" then 100 blanks.
    for (const QString& k : {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("9")}) {
        EXPECT_EQ(m.string(k), repeated('0', 400) + repeated(' ', 100)) << k.toStdString();
    }
    // Positions 1 and 401 fall either side of the change: 400 zeros fill positions 1 to 400, so
    // 401 is the first blank.
    EXPECT_EQ(state.get2mark(1, 1), QStringLiteral("0"));
    EXPECT_EQ(state.get2mark(401, 1), QStringLiteral(" "));
    // String 3 padded, string 4 cut, both to 500.
    EXPECT_EQ(m.string(QStringLiteral("3")), repeated('3', 450) + repeated(' ', 50));
    EXPECT_EQ(m.string(QStringLiteral("4")), repeated('4', 500));
    // Strings a-j: kept as stored, or 500 "0" when new.
    EXPECT_EQ(m.string(QStringLiteral("a")).size(), 450);
    // Position 460 lies beyond the 450 stored characters, so the answer is an empty string, not a
    // blank or "0".
    EXPECT_EQ(state.getNmark(QStringLiteral("a"), 460, 1), QString());
    EXPECT_EQ(m.string(QStringLiteral("j")), repeated('0', 500));
    // Snapshots not in the file stay 500 "0".
    EXPECT_EQ(m.snapshot(QStringLiteral("2")), repeated('0', 500));
}

TEST(SettingsMarks, Accessors) {
    SettingsMarks m;
    QString main = repeated(' ', 500);
    main[39] = QLatin1Char('1');
    main[498] = QLatin1Char('x');
    m.setString(QString(), main);
    m.setString(QStringLiteral("2"), repeated('0', 26) + QStringLiteral("7"));

    // Three characters are asked for from position 499 but only two remain, the "x" at index 498
    // and the blank at 499, so the answer is cut short.
    EXPECT_EQ(m.getmark(499, 3), QStringLiteral("x "));
    EXPECT_EQ(m.getmark(501, 1), QString());
    EXPECT_EQ(m.getmark(0, 1), QString());
    // Blanks around the string's name are ignored, and the 26 zeros put the "7" at position 27.
    EXPECT_EQ(m.getNmark(QStringLiteral(" 2 "), 27, 1), m.get2mark(27, 1));
    EXPECT_EQ(m.get2mark(27, 1), QStringLiteral("7"));
    EXPECT_EQ(m.getNmark(QString(), 40, 1), m.getmark(40, 1));
    EXPECT_EQ(m.getNmark(QStringLiteral("A"), 1, 1), QString());  // "a" when blank is empty before normalising
    EXPECT_EQ(m.getNmark(QStringLiteral("1"), 1, 5), QString());  // there is no string 1

    m.setMark(QString(), 40, QStringLiteral("0"));
    // Writing at position 2 replaces positions 2 to 4 and inserts nothing: "00000" becomes "0abc0"
    // and the length stays 27.
    m.setMark(QStringLiteral("2"), 2, QStringLiteral("abc"));
    EXPECT_EQ(m.getmark(40, 1), QStringLiteral("0"));
    EXPECT_EQ(m.string(QString()).size(), 500);
    EXPECT_EQ(m.get2mark(1, 5), QStringLiteral("0abc0"));
    EXPECT_EQ(m.string(QStringLiteral("2")).size(), 27);
}

TEST_F(SettingsMarksTest, SaveThenRestartKeepsOnlyChangesMadeBeforeTheSave) {
    ASSERT_EQ(startUp(), Init::Result::Ready);
    state.marks.setMark(QString(), 104, QStringLiteral("1"));
    state.marks.setMark(QStringLiteral("c"), 3, QStringLiteral("Z"));
    state._xtitle = QStringLiteral("測試公司  ");
    state._xnowpwd = QStringLiteral("secret");
    state._xnowuser = QStringLiteral("alice");
    ASSERT_TRUE(SettingsStore::save(state).ok());
    // Set after the save, so this mark lives in the first state's memory and the restarted state
    // must still read a blank at 105.
    state.marks.setMark(QString(), 105, QStringLiteral("1"));

    AppState next;
    next.workdir = dir.path();
    Messages nextMessages(next, services);
    TempFiles nextTemp(next);
    ASSERT_EQ(Init(next, nextMessages, clock, nextTemp).run(1), Init::Result::Ready);
    EXPECT_EQ(next.getmark(104, 1), QStringLiteral("1"));
    EXPECT_EQ(next.getmark(105, 1), QStringLiteral(" "));
    EXPECT_EQ(next.getNmark(QStringLiteral("c"), 3, 1), QStringLiteral("Z"));
    EXPECT_EQ(next._xtitle, QStringLiteral("測試公司  "));
    EXPECT_TRUE(next._xnowpwd.isEmpty());
    EXPECT_TRUE(next._xnowuser.isEmpty());

    QFile f(dir.filePath(QStringLiteral("sysinit.ovl")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are searched because an empty field after the restart would not prove that the
    // text is absent from the file.
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("secret"));
    EXPECT_FALSE(bytes.contains("_xnowpwd"));
    EXPECT_FALSE(bytes.contains("_xsysrunid"));
    EXPECT_FALSE(bytes.contains("_xalias"));
}

}  // namespace
}  // namespace orlex::core::testing
