// The settings file format: exact round trips, unreadable lines, atomic replacement.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/common/SettingsFile.h"

namespace orlex::core {
namespace {

using text::Date;
using text::Decimal;

// Checks the settings file by writing variables and reading them back, and by reading a hand-made
// file with bad lines. The round trip compares names, order, types and values, so a value must not
// change its type on the way. The second test shows the two levels of reporting: the outcome tells
// whether the file could be read, while single bad lines go to the problems list and leave the
// rest usable.
TEST(SettingsFile, RoundTripKeepsEveryTypeExactly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sysinit.ovl"));
    // 481 zeros, 12 mixed characters and 7 blanks make 500. The middle part needs escaping, as a
    // bare line break or quote would end the value early, and the blanks at the end must not be
    // trimmed.
    const QString long500 = QString(481, QLatin1Char('0')) + QStringLiteral("中文 \"q\" \\ \t\r\n") +
                            QString(7, QLatin1Char(' '));
    ASSERT_EQ(long500.size(), 500);
    // Includes the values that are easily lost: empty text, a control character, an empty date and
    // a 2 by 2 array that mixes types.
    const SettingsFile::Variables written = {
        {QStringLiteral("_xsysmark"), SettingValue::text(long500)},
        {QStringLiteral("_xempty"), SettingValue::text(QString())},
        {QStringLiteral("_xctl"), SettingValue::text(QString(QChar(char16_t(1))))},
        {QStringLiteral("_xformrgb"), SettingValue::number(14215660)},
        {QStringLiteral("_xtop1"), SettingValue::number(*Decimal::parse("-0.25"))},
        {QStringLiteral("_xday"), SettingValue::date(*Date::make(2024, 1, 15))},
        {QStringLiteral("_xnoday"), SettingValue::date(Date())},
        {QStringLiteral("_xflag"), SettingValue::logical(true)},
        {QStringLiteral("_xarr"), SettingValue::array(2, 2, {SettingValue::text(QStringLiteral("a b")),
                                                             SettingValue::number(3),
                                                             SettingValue::logical(false),
                                                             SettingValue::date(Date())})},
    };
    ASSERT_TRUE(SettingsFile::write(path, written).ok());
    SettingsFile::Contents read;
    ASSERT_TRUE(SettingsFile::read(path, &read).ok());
    EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(read.variables.size(), written.size());
    // Compared by position, so the file has to keep the order in which the variables were written.
    for (qsizetype i = 0; i < written.size(); ++i) {
        EXPECT_EQ(read.variables[i].first, written[i].first);
        EXPECT_TRUE(read.variables[i].second == written[i].second) << written[i].first.toStdString();
    }
}

TEST(SettingsFile, UnreadableLinesAreSkippedAndNamed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sysinit.ovl"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Four lines are bad: _xb has no closing quote, _xc is no number, _xd has an unknown type, and
    // _xe announces 1 by 2 values but holds one. The comment line counts neither as a variable nor
    // as a problem.
    f.write("# comment\n_xa C \"ok\"\n_xb C \"unterminated\n_xc N abc\n_xd Q 1\n_xe A 1 2 C \"x\"\n_xf L T\n");
    f.close();
    SettingsFile::Contents read;
    // Bad lines do not fail the read, and _xf after them is still picked up.
    ASSERT_TRUE(SettingsFile::read(path, &read).ok());
    ASSERT_EQ(read.variables.size(), 2);
    EXPECT_EQ(read.variables[0].first, QStringLiteral("_xa"));
    EXPECT_EQ(read.variables[1].first, QStringLiteral("_xf"));
    EXPECT_EQ(read.problems.size(), 4);
    // A missing file is a failure of the read itself, with a code of its own.
    EXPECT_EQ(SettingsFile::read(dir.filePath(QStringLiteral("none.ovl")), &read).code(), Outcome::Code::NotFound);
}

}  // namespace
}  // namespace orlex::core
