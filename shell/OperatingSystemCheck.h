// The start-up's operating-system check: the platform's name and version text, trimmed
// and upper-cased, is compared as text with the newest supported version. Only texts
// that name that platform family are compared; any other platform passes.
#pragma once

#include <QString>

namespace orlex::shell {

class OperatingSystemCheck {
public:
    static inline const QString kNewestSupported = QStringLiteral("WINDOWS 6.02");
    static inline const QString kRefusal =
        QStringLiteral("W本版本與作業系統有相容性問題,無法使用,必須升級才能使用!");

    // Character by character, so "WINDOWS 10.0" is not greater than "WINDOWS 6.02".
    static bool refuses(const QString& operatingSystemText) {
        const QString text = operatingSystemText.trimmed().toUpper();
        if (!text.startsWith(QStringLiteral("WINDOWS"))) return false;
        return QString::compare(text, kNewestSupported, Qt::CaseSensitive) > 0;
    }
};

}  // namespace orlex::shell
