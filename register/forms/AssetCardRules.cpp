// The asset card's numbering steps and field rules: preview at New through the mode's
// prompt, take at Save, preview again on a confirmed code, the category, classification
// and cost rules.
#include "register/forms/asset.h"

#include <QEvent>

#include "accounting/forms/getlgitemno.h"
#include "platform/db/DataSession.h"
#include "register/forms/AssetNumberPrompts.h"

namespace orlex::assets {

namespace {

// Modes 2, 6 and 7 number by classification, and modes 3, 4 and 5 by category. Modes 0 and 1
// belong to neither and open no prompt.
bool byClassification(int mode) { return mode == 2 || mode == 6 || mode == 7; }
bool byCategory(int mode) { return mode == 3 || mode == 4 || mode == 5; }

}  // namespace

void asset::showNumber(const QString& number) {
    replace("astno", db::Value::character(number.toStdString()));
    Fgetkey1->Text1->refresh();
}

// Mode 1 leaves the number to the user, mode 0 previews one without asking, and from mode 2 on a
// prompt supplies the codes first. Returns false only when that prompt is not confirmed, after the
// New action has been undone.
bool asset::numberNewCard() {
    const AssetNumbering n = numbering();
    const int mode = n.marks().mode;
    Letter->clear();
    AssetNumberer numberer(session(), documents_.get(), n);
    NumberSource codes;
    if (mode >= 2) {
        (byClassification(mode) ? Asfixno : Kindno)->Text1->setFocus(Qt::OtherFocusReason);
        // The mark tells the rules in setRules that a prompt is open, so a check of the code box
        // during that time does not preview a number. It has to be cleared on both ways out, or
        // later code changes would no longer renew the number.
        pfuture2 = windowsMark();
        const framework::FormEnvironment here = dialogEnvironment();
        const PromptAnswer answer = byClassification(mode) ? astnoasf::ask(here)
                                    : mode == 5           ? astnokindlt::ask(here)
                                                          : astnokind::ask(here);
        form1()->activateWindow();
        if (!answer.confirmed) {
            Cmdmenu1->undoAction();
            pfuture2 = QVariant();
            return false;
        }
        codes = {answer.kindno, answer.asfixno, answer.letter};
        // A code the prompt left empty is not written, so it does not blank the field.
        if (!answer.asfixno.isEmpty()) replace("asfixno", db::Value::character(answer.asfixno.toStdString()));
        if (!answer.kindno.isEmpty()) replace("kindno", db::Value::character(answer.kindno.toStdString()));
        Letter->setText(answer.letter);
        // The category name becomes the asset name only in modes 3 to 5 and only when the
        // numbering marks ask for it.
        if (byCategory(mode) && n.marks().nameFromCategory) {
            const QString name = codeName(session(), "astkind", "kindno", "kindname", answer.kindno);
            replace("astname", db::Value::character(name.toStdString()));
        }
        pfuture2 = QVariant();
    }
    if (mode != 1) {
        const AssetNumber preview = numberer.preview(codes);
        if (preview.ok()) {
            showNumber(preview.number);
        } else if (!preview.message.isEmpty()) {
            // The card stays in New without a proposed number; only the reason is shown.
            messages().msgbox(preview.message);
        }
    }
    replace("tradeqty", db::Value::numeric(text::Decimal(1)));
    refresh();
    if (mode != 1) {
        // The number is the counter's: entry starts at the name.
        Fgetkey1->Text1->setReadOnly(true);
        Getkey1->Text1->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// Called before the save itself, and false makes the toolbar give up the save. The codes come from
// the boxes, not from the prompt's answer, because the user may have changed them since New.
bool asset::takeNumber() {
    const AssetNumbering n = numbering();
    AssetNumberer numberer(session(), documents_.get(), n);
    const NumberSource codes{Kindno->Text1->text(), Asfixno->Text1->text(), Letter->text()};
    const AssetNumber taken = numberer.take(codes, Fgetkey1->Text1->text());
    if (!taken.ok()) {
        if (!taken.message.isEmpty()) messages().msgbox(taken.message);
        return false;
    }
    // The number taken can differ from the one previewed, so the field and the box are set again
    // before the card is saved.
    showNumber(taken.number);
    return true;
}

// Uses the same three boxes as takeNumber, so the proposal and the number taken rest on the same
// codes. When no number can be made, the old one stays on the card.
void asset::previewAgain() {
    const AssetNumbering n = numbering();
    AssetNumberer numberer(session(), documents_.get(), n);
    const NumberSource codes{Kindno->Text1->text(), Asfixno->Text1->text(), Letter->text()};
    const AssetNumber preview = numberer.preview(codes);
    if (preview.ok()) {
        showNumber(preview.number);
    } else if (!preview.message.isEmpty()) {
        messages().msgbox(preview.message);
    }
}

void asset::categoryLeft() {
    // The category's account replaces the account code, blank when it has none.
    const QString account = codeName(session(), "astkind", "kindno", "itemno", Kindno->Text1->text());
    replace("itemno", db::Value::character(account.toStdString()));
    refresh();
}

void asset::classificationLeft() {
    db::Params p;
    p.set("code", db::Value::character(Asfixno->Text1->text().toStdString()));
    if (db::Cursor* found = session().query("SELECT unit, kindno, nusey FROM asno WHERE asfixno = :code LIMIT 1", p,
                                            "_asnoleft")) {
        found->goTop();
        if (!found->eof()) {
            // The classification only fills gaps. With a blank unit, category "A" and a nusey of
            // 0, the unit and nusey are taken over and "A" stays.
            if (QString::fromStdString(value("unit").text()).trimmed().isEmpty()) replace("unit", found->value("unit"));
            if (QString::fromStdString(value("kindno").text()).trimmed().isEmpty())
                replace("kindno", found->value("kindno"));
            if (value("nusey").number() == text::Decimal(0)) replace("nusey", found->value("nusey"));
        }
        session().close("_asnoleft");
    }
    // Makes asset the selected table again after the lookup in asno.
    session().select("asset");
    refresh();
}

// For example, 1000 acquired, 200 added and 50 deducted give 1150. copyFrom calls this too; it
// copies getcost but not the other two, so the card's own inccost and descost enter the sum.
void asset::recomputeTotal() {
    const text::Decimal total = value("getcost").number() + value("inccost").number() - value("descost").number();
    replace("totcost", db::Value::numeric(total));
    Totcost->Text1->refresh();
}

void asset::setRules() {
    const auto isNew = [this] { return pCondflag() == int(framework::EditState::New); };
    const auto picked = [this] { return pfuture2.toString() == windowsMark(); };
    // The handlers outlive this call, so they hold copies of what they use. State and mode are
    // read anew each time a handler runs, because both can change while the card is open.
    const auto codeRules = [&](framework::fgetkey* field, auto previews, const QString& blankMessage,
                               std::function<void()> left) {
        field->Text1->beforeCheck = [this, field, isNew, picked, previews] {
            // The proposal follows the typed code before the code is checked.
            if (isNew() && previews(numbering().marks().mode) && !picked() && !field->Text1->text().trimmed().isEmpty())
                previewAgain();
        };
        // A blank code is refused only on a new card whose mode builds the number from it; in
        // other cases it passes.
        field->Text1->pfurthercheck = [this, isNew, previews, blankMessage](const QString& code) {
            if (!isNew() || !previews(numbering().marks().mode) || !code.trimmed().isEmpty()) return true;
            messages().msgbox(blankMessage);
            return false;
        };
        field->Text1->afterAccept = std::move(left);
    };
    // The modes listed here and for Asfixno are fewer than those that open a prompt: in modes 5, 6
    // and 7 a changed code does not renew the proposal.
    codeRules(Kindno, [](int mode) { return mode == 3 || mode == 4; }, QStringLiteral("S 財產類別未輸入"),
              [this] { categoryLeft(); });
    codeRules(Asfixno, [](int mode) { return mode == 2; }, QStringLiteral("S 分類代號未輸入"),
              [this] { classificationLeft(); });
    for (framework::getkey* cost : {Getcost, Inccost, Descost}) cost->Text1->afterAccept = [this] { recomputeTotal(); };
    for (framework::fgetkey* named : {Supno, Keeperno, Deptno, Titleno, Itemno})
        named->Text1->afterAccept = [this] { refresh(); };
    for (framework::getkey* date : {Datadate, Getdate}) date->Text1->installEventFilter(this);
    // A right click on the account in New or Edit asks for the account's short code.
    Itemno->Text1->rightClickAction = [this] {
        if (!editing()) return;
        const QString shortCode = accounting::getlgitemno::ask(dialogEnvironment());
        form1()->activateWindow();
        // A blank answer and a short code without an account both leave the account field as it
        // was.
        if (shortCode.trimmed().isEmpty()) return;
        const QString account = accounting::getlgitemno::accountOf(session(), shortCode);
        if (account.isEmpty()) return;
        replace("itemno", db::Value::character(account.toStdString()));
        refresh();
    };

    // A new card's number, typed or taken, is refused when an asset holds it by now. The
    // check runs inside the save's transaction, which holds the write lock until the
    // insert commits, so two workstations can never both save one number.
    Cmdmenu1->psavecheck = [this, isNew] {
        // An edited card is stored under its own number already, so the test would refuse every
        // such save.
        if (!isNew()) return true;
        const AssetNumberer numberer(session(), documents_.get(), numbering());
        // The toolbar takes the number before it starts the save, so the field holds the final
        // number by this point.
        if (!numberer.inUse(QString::fromStdString(value("astno").text()))) return true;
        showFieldMessage(QStringLiteral("此編號已存在檔內"), QStringLiteral("This number already exists within the file"));
        Fgetkey1->Text1->setFocus(Qt::OtherFocusReason);
        return false;
    };
}

}  // namespace orlex::assets
