// The folders where files opened by a bare name are looked for: the toolkit folders,
// the stored path "_xsyspath", then the linked ledger and stock data paths. Entries are
// separated by ";" or ","; stored "\" separators read as "/"; relative entries are taken
// in the working folder and every folder name is matched without regard to case.
#pragma once

#include <QString>
#include <QStringList>

#include "core/common/AppState.h"

namespace orlex::shell {

class SearchPath {
public:
    // The path a stored "_xsyspath" of 11 characters or fewer (trimmed) is replaced by.
    static inline const QString kReplacementPath = QStringLiteral("data;jpg;prg;rpt;frm;upt;lib");
    // Folders of the toolkit under its root, in search order.
    static QStringList toolkitFolders(const QString& toolkitRoot);

    // Applies the 11-character rule to state._xsyspath and composes the path from the
    // toolkit root, the stored path and the links of settings string 2.
    static SearchPath build(core::AppState& state, const QString& toolkitRoot);

    // The path as composed: entries joined by ";" and ",".
    const QString& text() const { return text_; }
    // Every entry resolved to an absolute folder, in order.
    const QStringList& folders() const { return folders_; }
    // The first file of that name (any case) in the folders; empty when none has it.
    QString find(const QString& fileName) const;

    // A stored path ("\" or "/", relative to `base`) with each existing component
    // spelled as on disk, matched without regard to case.
    static QString resolveFolder(const QString& base, const QString& entry);

private:
    QString text_;
    QStringList folders_;
    QString workdir_;
};

}  // namespace orlex::shell
