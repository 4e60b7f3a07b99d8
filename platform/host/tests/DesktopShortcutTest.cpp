// The desktop launcher file and the edit-menu entries.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/host/DesktopShortcut.h"
#include "platform/host/EditMenu.h"

using namespace orlex::host;

namespace {

QString readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty text, so the checks on its content fail instead
    // of the helper.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// Only the name loses its outer blanks, both in the file name and in the Name line. The blank
// before the icon path and the one after the working folder must be written as given.
TEST(DesktopShortcut, WritesTrimmedNameAndValuesAsGiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopShortcut s{QStringLiteral("  資產系統 "), QStringLiteral("/opt/orlex/bin/orlex"),
                      QStringLiteral(" /opt/orlex/orlex.png"), QStringLiteral("/srv/assets ")};
    ASSERT_TRUE(writeDesktopShortcut(dir.path(), s).ok());
    const QString path = dir.filePath(QStringLiteral("資產系統.desktop"));
    const QString text = readFile(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
    // The line breaks on both sides make this match a whole line, so a stray blank around the name
    // would fail it.
    EXPECT_TRUE(text.contains(QStringLiteral("\nName=資產系統\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/orlex/bin/orlex\"\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon= /opt/orlex/orlex.png\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nPath=/srv/assets \n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nComment=寇梵ERP執行捷徑 2005.05.10\n")));
    // The launcher file must be executable by its owner.
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);

    // Overwritten in place; the English description.
    s.english = true;
    // The name is unchanged, so the second write goes to the same path; reading that path again
    // shows that the old content was replaced.
    ASSERT_TRUE(writeDesktopShortcut(dir.path(), s).ok());
    EXPECT_TRUE(readFile(path).contains(QStringLiteral("\nComment=Korvane ERP run path 2005.05.10\n")));
}

// Part one checks the text alone, without writing a file; part two checks names that must not
// become a file name.
TEST(DesktopShortcut, EscapesValuesAndRefusesPathNames) {
    DesktopShortcut s{QStringLiteral("a"), QStringLiteral("/opt/my \"app\"$%\nRun"), QString(),
                      QStringLiteral("/w\nExec=evil")};
    const QString text = desktopEntryText(s);
    // Two levels of escaping meet here. Quoting in Exec puts a backslash before the quote and the
    // dollar sign, and the escaping of string values doubles that backslash. The percent sign is
    // doubled because a single one starts a field code, and the line break becomes a backslash and
    // "n".
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/my \\\\\"app\\\\\"\\\\$%%\\nRun\"\n"))) << text.toStdString();
    // The line break stays inside the value as a backslash and "n"; written raw, it would add a
    // second Exec line to the file.
    EXPECT_TRUE(text.contains(QStringLiteral("\nPath=/w\\nExec=evil\n")));
    // An empty icon leaves the line out altogether.
    EXPECT_FALSE(text.contains(QStringLiteral("\nIcon=")));

    QTemporaryDir dir;
    // Covers a name that is empty, one that is empty once trimmed, ones containing a slash, and
    // the parent folder itself.
    for (const char* bad : {"", "   ", "../x", "sub/x", ".."}) {
        s.name = QString::fromUtf8(bad);
        EXPECT_EQ(writeDesktopShortcut(dir.path(), s).code, HostCode::InvalidInput) << bad;
    }
}

// The captions are compared with their inner blanks: two in the first two entries, one in the last
// two. The English flag is checked on the last entry only.
TEST(EditMenu, FourEntriesInOrderWithTheirBlanks) {
    const auto& entries = editMenuEntries();
    EXPECT_EQ(editMenuCaption(entries[0], false), "剪  下");
    EXPECT_EQ(editMenuCaption(entries[1], false), "覆  製");
    EXPECT_EQ(editMenuCaption(entries[2], false), "貼 上");
    EXPECT_EQ(editMenuCaption(entries[3], false), "全 選");
    EXPECT_EQ(editMenuCaption(entries[3], true), "Select All");
    EXPECT_EQ(entries[1].action, EditAction::Copy);
    // `bar` counts from 1 while the index counts from 0, so reordering the entries means
    // renumbering them.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].bar, int(i) + 1);
}
