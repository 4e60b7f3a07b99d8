// The model query's code field and its list of every model.
#include "accounting/forms/modelsfmt.h"

#include <QHBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

modelsfmt::modelsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("modelsfmt"), QStringLiteral("傳票分錄查詢處理")) {}

QString modelsfmt::ask(const framework::FormEnvironment& environment) {
    modelsfmt window(environment);
    window.run();
    return window.state().cModelno;
}

void modelsfmt::createCriteria(QGridLayout& layout) {
    Modelno = new framework::fgetkey(*this, form1(), QStringLiteral("Modelno"));
    Modelno->Label1->setText(QStringLiteral("分錄代號"));
    Modelno->Text1->pshowform = QStringLiteral("seekmodel");
    Modelno->Text1->pshowselect = QStringLiteral("model");
    Modelno->Text1->pshowkey = QStringLiteral("modelno");
    Modelno->Text1->setByteWidth(5);
    Modelno->Text1->afterAccept = [this] { codeLeft(); };
    Mname = new QLineEdit(form1());
    Mname->setReadOnly(true);
    Mname->setFocusPolicy(Qt::NoFocus);
    auto* row = new QWidget(form1());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(Modelno, 1);
    line->addWidget(Mname, 2);
    addRow(layout, QString(), row);
}

// Runs when the code field is accepted. An empty code skips the query, and an unknown one clears
// the name without refusing the entry.
void modelsfmt::codeLeft() {
    const std::string code = text::rtrim(Modelno->Text1->text().toStdString());
    state().cModelno = QString::fromStdString(text::big5Cut(Modelno->Text1->text().toStdString(), 5));
    db::Params p;
    p.set("code", db::Value::character(code));
    const auto name = code.empty() ? std::nullopt : session().queryValue("SELECT mname FROM model WHERE modelno = :code LIMIT 1", p);
    Mname->setText(name ? QString::fromStdString(name->text()) : QString());
}

bool modelsfmt::confirm() {
    const std::string code = text::rtrim(text::big5Cut(Modelno->Text1->text().toStdString(), 5));
    // The answer is padded to the code width: "A1" becomes "A1   ". With nothing typed it is five
    // blanks, which remain the answer if the list's query fails.
    state().cModelno = QString::fromStdString(text::big5Pad(code, 5));
    // A typed code is accepted without checking that it exists; model::standOn falls back to the
    // first model when it finds no match.
    if (!code.empty()) return true;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    if (db::Cursor* all = data.query("SELECT modelno, mname FROM model ORDER BY modelno COLLATE BIG5", {}, alias)) {
        all->goTop();
        const QString chosen = pickList(QStringLiteral("lookmodel"));
        // A quit from the list may carry trailing blanks, so it is reduced to the same mark that
        // cancelled sets.
        state().cModelno = chosen.startsWith(QStringLiteral("NOSHOW")) ? QStringLiteral("NOSHOW") : chosen;
        data.close(alias);
    }
    // The list's cursor had its own alias; the caller's one is selected again before the window
    // closes.
    if (!remembered.empty()) data.select(remembered);
    return true;
}

void modelsfmt::cancelled() { state().cModelno = QStringLiteral("NOSHOW"); }

}  // namespace orlex::accounting
