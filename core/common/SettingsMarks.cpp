// Settings strings: accessors, in-memory changes and the normalisation after a restore.
#include "core/common/SettingsMarks.h"

namespace orlex::core {
namespace {

// Keeps the settings strings in arrays ordered like keys(): a key is looked up in that list and
// its place there indexes the array. The snapshot keys are the first ten of the same list, so a
// place means the same key in both arrays. Reading with an unknown key gives empty text, and
// writing with one does nothing. The normalisation tells its groups apart by place too, so
// reordering the keys would change which strings get which treatment.
bool isBlank(const QString& s) { return s.trimmed().isEmpty(); }

QString fitted(const QString& s, int length) {
    return s.size() >= length ? s.left(length) : s + QString(length - s.size(), QLatin1Char(' '));
}

}  // namespace

SettingsMarks::SettingsMarks() { declare(); }

const QStringList& SettingsMarks::keys() {
    static const QStringList all = {
        QString(),          QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("a"), QStringLiteral("b"),
        QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
        QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("i"), QStringLiteral("j")};
    return all;
}

const QStringList& SettingsMarks::snapshotKeys() {
    static const QStringList first = keys().mid(0, 10);
    return first;
}

QString SettingsMarks::variableName(const QString& key) { return QStringLiteral("_xsysmark") + key; }
QString SettingsMarks::snapshotVariableName(const QString& key) { return QStringLiteral("_ysysmark") + key; }

bool SettingsMarks::keyOfVariable(const QString& name, QString* key, bool* snapshot) {
    const QString lower = name.toLower();
    for (bool snap : {false, true}) {
        const QString prefix = snap ? QStringLiteral("_ysysmark") : QStringLiteral("_xsysmark");
        if (!lower.startsWith(prefix)) continue;
        const QString rest = lower.mid(prefix.size());
        const QStringList& valid = snap ? snapshotKeys() : keys();
        // The rest must be a key exactly: _ysysmarka is refused because a has no snapshot, while a
        // bare _xsysmark gives the empty key of the main string.
        if (!valid.contains(rest)) return false;
        *key = rest;
        *snapshot = snap;
        return true;
    }
    return false;
}

// Gives -1 for an unknown key, which callers must test before using it as an index.
int SettingsMarks::indexOf(const QString& k) { return int(keys().indexOf(k.trimmed().toLower())); }

QString SettingsMarks::getNmark(const QString& k, int n, int len) const {
    const int i = indexOf(k);
    if (i < 0 || n < 1 || len < 1) return {};
    return strings_[size_t(i)].mid(n - 1, len);
}

void SettingsMarks::setMark(const QString& k, int n, const QString& value) {
    const int i = indexOf(k);
    if (i < 0 || n < 1) return;
    QString& s = strings_[size_t(i)];
    // With abcde, position 2 and the value XY the result is aXYde; a value running past the end
    // lengthens the string. Nothing is padded, so the text must already reach position n - 1 for
    // the value to land at n.
    s = s.left(n - 1) + value + s.mid(n - 1 + value.size());
}

const QString& SettingsMarks::string(const QString& k) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const QString none;
    const int i = indexOf(k);
    return i < 0 ? none : strings_[size_t(i)];
}

void SettingsMarks::setString(const QString& k, const QString& text) {
    const int i = indexOf(k);
    if (i >= 0) strings_[size_t(i)] = text;
}

const QString& SettingsMarks::snapshot(const QString& k) const {
    static const QString none;
    const int i = int(snapshotKeys().indexOf(k.trimmed().toLower()));
    return i < 0 ? none : snapshots_[size_t(i)];
}

void SettingsMarks::setSnapshot(const QString& k, const QString& text) {
    const int i = int(snapshotKeys().indexOf(k.trimmed().toLower()));
    if (i >= 0) snapshots_[size_t(i)] = text;
}

void SettingsMarks::declare() {
    for (QString& s : strings_) s.clear();
    for (QString& s : snapshots_) s = QString(kLength, QLatin1Char('0'));
}

void SettingsMarks::normalise() {
    strings_[0] = fitted(strings_[0], kLength);
    for (size_t i = 1; i < 10; ++i) {
        // Filling comes before fitting: a blank string ends as 400 zeros and 100 blanks, whereas
        // the other order would leave it only 400 long.
        if (isBlank(strings_[i])) strings_[i] = QString(400, QLatin1Char('0'));
        strings_[i] = fitted(strings_[i], kLength);
    }
    for (size_t i = 10; i < 20; ++i) {
        if (isBlank(strings_[i])) strings_[i] = QString(kLength, QLatin1Char('0'));
    }
}

}  // namespace orlex::core
