// Scripted answers of the export options dialog.
#include "platform/report/output/ScriptedExportOptionsPicker.h"

#include <cstdio>
#include <cstdlib>

#include "platform/report/output/PreviewExportFormat.h"

namespace orlex::report {

namespace {
// Plays a fixed list of dialog answers in the order they were queued. The expect calls append and
// return the picker so that they can be chained, and each edit takes one answer from the front. A
// call too many, or an answer left when the picker is destroyed, aborts the process.
void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
}  // namespace

ScriptedExportOptionsPicker::~ScriptedExportOptionsPicker() {
    if (!answers_.isEmpty()) fail("export options answers left over");
}

ScriptedExportOptionsPicker& ScriptedExportOptionsPicker::expectAccept(const QString& pageScope) {
    // The empty file name is what tells edit to use the proposed name, so expectName with an empty
    // text behaves the same way.
    answers_.push_back({false, {}, pageScope});
    return *this;
}

ScriptedExportOptionsPicker& ScriptedExportOptionsPicker::expectName(const QString& fileName, const QString& pageScope) {
    answers_.push_back({false, fileName, pageScope});
    return *this;
}

ScriptedExportOptionsPicker& ScriptedExportOptionsPicker::expectCancel() {
    answers_.push_back({true, {}, {}});
    return *this;
}

void ScriptedExportOptionsPicker::edit(ExportRequest& request, const QString& hint) {
    // The hint is recorded before the queue is checked.
    hints_ << hint;
    if (answers_.isEmpty()) fail("unexpected export options dialog");
    const Answer answer = answers_.takeFirst();
    if (answer.cancel) {
        // An empty output file stands for cancel; the page scope in the request is left as it was.
        request.cOutputFile.clear();
        return;
    }
    request.cOutputFile = answer.fileName.isEmpty() ? PreviewExportFormat::proposedFileName(request.cOutputFile, request.cTarget)
                                                    : answer.fileName;
    request.cPagescope = answer.pageScope;
}

}  // namespace orlex::report
