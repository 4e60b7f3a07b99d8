// The switches of one data session that the start-up sets and the shut-down puts back:
// they are handed to the table engine and the display code of that session.
#pragma once

#include "platform/text/DateFunctions.h"

namespace orlex::core {

struct SessionSwitches {
    bool deletedRowsHidden = false;
    bool exclusiveOpens = true;
    bool exactComparison = false;    // whole values, trailing blanks ignored
    bool multipleLocks = false;
    bool unlimitedLockRetry = false;
    bool platformMessagesOn = true;  // notification messages and command echo
    bool statusBarShown = true;
    bool confirmOverwrite = true;
    bool fourDigitYears = false;
    bool nullsAsEmptyText = false;
    int minimumDecimals = 2;
    bool twentyFourHourClock = false;
    // Date format by the "date type" setting: '1' month/day/year, '2' year/month/day,
    // '3' day/month/year (with "/"); '0' or anything else the ROC year with ".".
    char dateType = '0';
    bool helpTableInUse = false;     // the help table of the working folder is the help file

    text::DateFormat dateFormat() const { return text::dateFormatFromSetting(dateType); }

    // What a program session runs with.
    static SessionSwitches programDefaults() {
        SessionSwitches s;
        s.deletedRowsHidden = true;
        s.exclusiveOpens = false;
        s.exactComparison = true;
        s.multipleLocks = true;
        s.unlimitedLockRetry = true;
        s.platformMessagesOn = false;
        s.statusBarShown = false;
        s.confirmOverwrite = false;
        s.minimumDecimals = 5;
        s.twentyFourHourClock = true;
        s.fourDigitYears = true;
        return s;
    }
    // What the platform starts with, restored at shut-down.
    static SessionSwitches platformDefaults() { return SessionSwitches(); }

    friend bool operator==(const SessionSwitches&, const SessionSwitches&) = default;
};

}  // namespace orlex::core
