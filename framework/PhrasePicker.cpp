// Phrase cursor, phrase list and the appended text.
#include "framework/PhrasePicker.h"

#include "core/common/TempFiles.h"
#include "framework/stdforms.h"
#include "platform/text/Big5.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::framework {

std::optional<QString> PhrasePicker::run(stdforms& form, const PhraseRequest& request) {
    const auto* dialogs = form.environment().ui.dialogs;
    if (!dialogs || !dialogs->picks) return std::nullopt;
    db::DataSession& session = form.session();
    const std::string remembered = session.selectedAlias();
    core::TempFiles temp(form.state());
    const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();

    // A group supplies the field when its stored name, blank-padded, begins with the name
    // looked for: a group named by the label's first character, or a blank one, does not.
    // A field whose own group is blank offers every phrase.
    db::Params params;
    params.set("own", db::Value::character(request.group.trimmed().toStdString()));
    params.set("shared", db::Value::character(request.sharedGroup.toStdString()));
    params.set("common", db::Value::character("COMMDATA"));
    params.set("pad", db::Value::character(std::string(40, ' ') + "."));
    const auto begins = [](const char* name) {
        const std::string p = std::string(":") + name;
        return "(length(" + p + ") > 0 AND substr(phmstno || :pad, 1, length(" + p + ")) = " + p + ")";
    };
    db::DbResult result;
    session.query("SELECT * FROM phrase WHERE length(:own) = 0 OR " + begins("own") + " OR " + begins("shared") + " OR " +
                      begins("common") +
                      " ORDER BY phrasename",
                  params, alias, &result);
    QString chosen = ui::noShow();
    if (result) {
        session.select(alias);
        chosen = dialogs->picks->pick({request.listForm, request.text.trimmed(), request.row, request.column, &form, {}});
        session.close(alias);
    }
    if (!remembered.empty()) session.select(remembered);
    chosen = chosen.trimmed();
    if (!result || chosen == ui::noShow()) return std::nullopt;
    QString joined = request.text.trimmed() + chosen;
    if (request.byteWidth > 0) joined = QString::fromStdString(text::big5Cut(joined.toStdString(), request.byteWidth));
    return joined;
}

}  // namespace orlex::framework
