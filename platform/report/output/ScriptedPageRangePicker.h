// Test implementation of the page-range picker: answers from a queue and records the
// captions it was shown with. A pick nobody expected is reported to the failure handler
// (by default the process aborts).
#pragma once

#include <QStringList>

#include <functional>

#include "platform/report/output/PageRangePicker.h"

namespace orlex::report {

class ScriptedPageRangePicker final : public PageRangePicker {
public:
    using FailureHandler = std::function<void(const QString&)>;
    explicit ScriptedPageRangePicker(FailureHandler onFailure = {});
    ~ScriptedPageRangePicker() override;

    ScriptedPageRangePicker& expect(const QString& answer);
    QString pick(const QString& caption) override;

    const QStringList& captions() const { return captions_; }
    int pending() const { return int(answers_.size()); }

private:
    void fail(const QString& failure);
    FailureHandler onFailure_;
    QStringList answers_;
    QStringList captions_;
};

}  // namespace orlex::report
