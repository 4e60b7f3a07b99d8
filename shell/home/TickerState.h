// The home form's ticker as plain state: at each tick it may fetch the next message by
// its ticker order, turns it to full width and either reveals it from the right or
// scrolls it out to the left, one character per tick.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace orlex::shell::home {

// Every half-width character becomes its full-width form: the blank U+3000, U+0021 to
// U+007E the characters U+FF01 to U+FF5E; anything else stays.
QString fullWidth(const QString& text);

class TickerState {
public:
    static constexpr int kFieldWidth = 50;  // pubrem, in Big5 bytes

    // The short text of the first row with this ticker order (and the ticker mark set),
    // as stored; nullopt when there is none.
    using Fetch = std::function<std::optional<QString>(int order)>;

    // One tick of the 200 ms timer.
    void tick(const Fetch& fetch);

    const QString& shown() const { return shown_; }
    bool rightAligned() const { return rightAligned_; }

    // The form set's properties of the same names, with their start values.
    int pscroget = 1;
    int pscroorder = 1;
    QString pscromsg;
    int pscroloop = 1;
    int pscrotime = 0;

private:
    QString shown_;
    bool rightAligned_ = true;
};

}  // namespace orlex::shell::home
