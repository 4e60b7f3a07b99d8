// Queue of scripted answers.
#include "platform/report/output/ScriptedPageRangePicker.h"

#include <cstdio>
#include <cstdlib>

namespace orlex::report {

// Answers page-range questions from a queue, first in, first out, and reports a mismatch in either
// direction through fail. Whatever the handler refers to must outlive the picker, because the
// destructor may still call it.
ScriptedPageRangePicker::ScriptedPageRangePicker(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

ScriptedPageRangePicker::~ScriptedPageRangePicker() {
    if (!answers_.isEmpty()) fail(QStringLiteral("page-range answers left over: %1").arg(answers_.join(u',')));
}

ScriptedPageRangePicker& ScriptedPageRangePicker::expect(const QString& answer) {
    answers_ << answer;
    return *this;
}

QString ScriptedPageRangePicker::pick(const QString& caption) {
    captions_ << caption;
    if (answers_.isEmpty()) {
        fail(QStringLiteral("unexpected page-range picker: %1").arg(caption));
        // Reached only when a handler is set and returns; the caller then gets the no-print
        // answer, as the queue has nothing to take.
        return kNoPrint;
    }
    return answers_.takeFirst();
}

void ScriptedPageRangePicker::fail(const QString& failure) {
    // The handler replaces the abort, so code after a call of fail must cope with going on.
    if (onFailure_) {
        onFailure_(failure);
        return;
    }
    std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
    std::abort();
}

}  // namespace orlex::report
