// The twenty settings strings of 500 one-character settings, addressed by 1-based
// position: the main string ("mark N"), strings 2-9 and 0, and strings a-j, plus the ten
// snapshot copies. Positions count characters of the text as stored.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace orlex::core {

class SettingsMarks {
public:
    static constexpr int kLength = 500;

    SettingsMarks();

    // Keys naming the strings: "" (main), "2".."9", "0", "a".."j".
    static const QStringList& keys();
    // The keys that have a snapshot copy: "", "2".."9", "0".
    static const QStringList& snapshotKeys();
    // "_xsysmark", "_xsysmark2" ...; "_ysysmark", "_ysysmark2" ... for snapshots.
    static QString variableName(const QString& key);
    static QString snapshotVariableName(const QString& key);
    // The key of a variable name as above (any case); false when it names no string.
    static bool keyOfVariable(const QString& name, QString* key, bool* snapshot);

    // `len` characters from position `n`; shorter where the string ends first, empty
    // from a position beyond its end.
    QString getmark(int n, int len) const { return getNmark(QString(), n, len); }
    QString get2mark(int n, int len) const { return getNmark(QStringLiteral("2"), n, len); }
    // `k` names the string; blanks around it are ignored, empty names the main string.
    // A key that names no string (such as "1") reads as empty text.
    QString getNmark(const QString& k, int n, int len) const;

    // Replaces the run at position `n` of string `k` by `value` in memory: the text
    // before it, the value, the text after it.
    void setMark(const QString& k, int n, const QString& value);

    const QString& string(const QString& k) const;
    void setString(const QString& k, const QString& text);
    const QString& snapshot(const QString& k) const;
    void setSnapshot(const QString& k, const QString& text);

    // Every string empty, every snapshot 500 "0": the state before a restore.
    void declare();
    // Working lengths after a restore: main padded/cut to 500 (never filled with "0");
    // 2-9 and 0 become 400 "0" when blank, then padded/cut to 500; a-j become 500 "0"
    // when blank and are otherwise kept exactly as stored.
    void normalise();

private:
    static int indexOf(const QString& k);
    std::array<QString, 20> strings_;
    std::array<QString, 10> snapshots_;
};

}  // namespace orlex::core
