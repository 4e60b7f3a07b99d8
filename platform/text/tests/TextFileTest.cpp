/*
 * Writes text through TextFile into a temporary folder and checks the bytes on disk with a plain
 * stream, so an error shared by writing and reading cannot hide itself. The second test covers
 * text the encoding cannot hold, a missing file and a missing folder.
 */
#include "platform/text/TextFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

using namespace orlex::text;

namespace {
std::string rawBytes(const std::filesystem::path& path) {
    // Binary mode keeps "\r\n" as stored; a file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}

TEST(TextFile, WritesAndReadsEachCodePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path base = dir.path().toStdString();
    struct Case { TextEncoding encoding; const char* bytes; };
    const Case cases[] = {
        {TextEncoding::Big5, "\xA4\xA4\xA4\xE5\r\nA"},
        {TextEncoding::Gbk, "\xD6\xD0\xCE\xC4\r\nA"},
        {TextEncoding::Utf8, "中文\r\nA"},
    };
    for (const auto& c : cases) {
        // Each case reuses the same file, so the byte comparison also fails if a write leaves
        // earlier content behind.
        const auto path = base / "out.txt";
        const auto written = TextFile::write(path, "中文\r\nA", c.encoding);
        ASSERT_TRUE(written.ok) << written.message;
        EXPECT_FALSE(written.lossy);
        EXPECT_EQ(rawBytes(path), c.bytes);
        const auto read = TextFile::read(path, c.encoding);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, "中文\r\nA");
    }
}

TEST(TextFile, ReportsLossAndFailures) {
    QTemporaryDir dir;
    const std::filesystem::path base = dir.path().toStdString();
    const auto written = TextFile::write(base / "x.txt", "A\xF0\xA0\x95\x87", TextEncoding::Big5);
    EXPECT_TRUE(written.ok);
    EXPECT_TRUE(written.lossy);
    // The four bytes after "A" are one UTF-8 character, so the loss shows as a single "?".
    EXPECT_EQ(rawBytes(base / "x.txt"), "A?");

    const auto missing = TextFile::read(base / "none.txt", TextEncoding::Big5);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("none.txt"), std::string::npos);
    const auto noFolder = TextFile::write(base / "no" / "dir.txt", "A", TextEncoding::Big5);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(std::filesystem::exists(base / "no"));
}
