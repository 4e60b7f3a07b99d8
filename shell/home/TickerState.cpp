// Fetch, then one step of the reveal or the scroll-out phase.
#include "shell/home/TickerState.h"

#include "platform/text/Big5.h"

namespace orlex::shell::home {

// Steps the ticker text: a raised fetch flag loads the next message, and the widened text is then
// revealed or scrolled out by one character. The end of a scroll-out raises the flag again, so the
// next message comes in only after both phases.
QString fullWidth(const QString& text) {
    QString wide;
    wide.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ') wide.append(QChar(0x3000));
        else if (u >= 0x21 && u <= 0x7E) wide.append(QChar(char16_t(u + 0xFEE0)));
        else wide.append(c);
    }
    return wide;
}

void TickerState::tick(const Fetch& fetch) {
    if (pscroget == 1) {
        pscroget = 0;
        const std::optional<QString> row = fetch ? fetch(pscroorder) : std::nullopt;
        if (!row && pscroorder == 1) {
            pscroget = 1;
            return;
        }
        // Past the last message the order returns to 1; this tick still steps the old text and the
        // next one fetches again.
        if (!row) {
            pscroorder = 1;
            pscroget = 1;
        } else {
            pscromsg = QString::fromStdString(text::big5Pad(row->toStdString(), kFieldWidth));
            ++pscroorder;
        }
    }
    const QString wide = fullWidth(pscromsg);
    const int length = int(wide.size());
    if (length == 0) return;
    if (pscroloop == 1) {
        rightAligned_ = true;
        ++pscrotime;
        shown_ = wide.left(pscrotime);
        if (pscrotime >= length) {
            pscrotime = 0;
            pscroloop = 2;
        }
    } else {
        rightAligned_ = false;
        ++pscrotime;
        // With four characters the first step shows all four and the fourth only the last.
        shown_ = wide.mid(pscrotime - 1);
        if (pscrotime >= length) {
            pscrotime = 0;
            pscroloop = 1;
            pscroget = 1;
        }
    }
}

}  // namespace orlex::shell::home
