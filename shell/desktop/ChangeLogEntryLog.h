// The framework's entry records written into the core change log: the log itself
// decides by mark 104 whether a row is written.
#pragma once

#include "framework/EntryLog.h"

namespace orlex::core { class ChangeLog; }

namespace orlex::shell {

class ChangeLogEntryLog final : public framework::EntryLog {
public:
    explicit ChangeLogEntryLog(core::ChangeLog& log) : log_(log) {}
    bool available() const override;
    void write(const framework::LogRecord& record) override;

private:
    core::ChangeLog& log_;
};

}  // namespace orlex::shell
