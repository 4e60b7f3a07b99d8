// The list window families over the pick grid.
#include "framework/PickListForm.h"

#include <QVBoxLayout>

#include "platform/text/Big5.h"
#include "platform/ui/forms/CharacterCellMetrics.h"

namespace orlex::framework {

PickListForm::PickListForm(const FormEnvironment& environment, PickListDeclaration declaration)
    : stdforms(environment, declaration.name), declaration_(std::move(declaration)) {}

PickListForm::~PickListForm() {
    if (!openedAlias_.empty()) session().close(openedAlias_);
}

QString PickListForm::open(const FormEnvironment& environment, const PickListDeclaration& declaration,
                           const ui::PickRequest& request) {
    PickListForm form(environment, declaration);
    form.start({request.startValue, request.top, request.left});
    return form.exec();
}

std::function<QString(const ui::PickRequest&)> PickListForm::opener(FormEnvironment environment,
                                                                   PickListDeclaration declaration) {
    return [environment, declaration](const ui::PickRequest& request) {
        FormEnvironment own = environment;
        if (auto* caller = qobject_cast<stdforms*>(request.caller)) own.session = &caller->session();
        return open(own, declaration, request);
    };
}

void PickListForm::createMembers() {
    form1()->setWindowTitle(declaration_.caption);
    auto* layout = new QVBoxLayout(form1());
    using Family = PickListDeclaration::Family;
    if (declaration_.family == Family::Browse) {
        Sortcombo1 = new QComboBox(form1());
        Sortcombo1->setObjectName(QStringLiteral("Sortcombo1"));
        for (const SortChoice& choice : declaration_.sortChoices) Sortcombo1->addItem(choice.caption);
        Quickseek1 = new QLineEdit(form1());
        Quickseek1->setObjectName(QStringLiteral("Quickseek1"));
        layout->addWidget(Sortcombo1);
        layout->addWidget(Quickseek1);
        connect(Sortcombo1, &QComboBox::currentIndexChanged, this, &PickListForm::sortBy);
        connect(Quickseek1, &QLineEdit::textEdited, this, &PickListForm::quickSearch);
    }
    Showgrid1 = new showgrid(*this, form1());
    layout->addWidget(Showgrid1, 1);
    if (declaration_.family != Family::Pick) Showgrid1->chooseAction = [this] { chooseByFamily(); };
    if (declaration_.family == Family::Browse || declaration_.family == Family::Selection) {
        disconnect(Showgrid1->Command2, &QPushButton::clicked, Showgrid1, nullptr);
        connect(Showgrid1->Command2, &QPushButton::clicked, this, &PickListForm::cancelByFamily);
    }
    if (declaration_.family == Family::Browse) Showgrid1->colours()->setRowColouring(false);
}

void PickListForm::initFormSet(const QVariantList& arguments) {
    pKeyvalue = arguments.value(0).toString();
    db::DataSession& data = session();
    db::Cursor* listed = nullptr;
    if (declaration_.family == PickListDeclaration::Family::Pick) {
        const auto provider = [this](const std::string&) -> std::optional<db::Value> {
            return db::Value::character(pKeyvalue.toStdString());
        };
        listed = data.openView(declaration_.view.toStdString(), {}, false, provider);
        if (listed) {
            openedAlias_ = listed->alias();
            listed->requery();
        }
    } else {
        listed = data.selected();
    }
    Showgrid1->bind(listed, declaration_.columns);
    if (declaration_.family == PickListDeclaration::Family::Browse && !declaration_.sortChoices.isEmpty()) sortBy(0);
    if (!declaration_.centred && arguments.size() >= 3) {
        const ui::CharacterCellMetrics cells(form1()->font());
        form1()->move(cells.toPixels(arguments.at(1).toDouble(), arguments.at(2).toDouble()));
    }
}

void PickListForm::chooseByFamily() {
    using Family = PickListDeclaration::Family;
    QString answer = Showgrid1->keyOfActiveRow();
    db::Cursor* listed = Showgrid1->cursor();
    switch (declaration_.family) {
    case Family::Pick: break;
    case Family::Phrase: answer = answer.trimmed(); break;
    case Family::Result:
    case Family::Browse:
        if (declaration_.keyWidth > 0) answer = QString::fromStdString(text::big5Cut(answer.toStdString(), declaration_.keyWidth));
        if (declaration_.handBack) declaration_.handBack(answer);
        break;
    case Family::Selection: {
        answer.clear();
        const QString keyField = declaration_.columns.value(0).field;
        if (listed) {
            for (listed->goTop(); !listed->eof(); listed->skip()) {
                if (listed->value("selmark").logicalValue()) {
                    answer += QString::fromStdString(listed->value(keyField.toStdString()).text()) + QLatin1Char(',');
                }
            }
        }
        if (declaration_.handBack) declaration_.handBack(answer);
        break;
    }
    }
    pshowmark = true;
    pKeyvalue = answer;
    release();
}

// Browse and selection lists start from the alias of the cursor they show; a cancel
// must not hand that alias back as if it were a chosen key.
void PickListForm::cancelByFamily() {
    pshowmark = false;
    if (declaration_.family == PickListDeclaration::Family::Selection && declaration_.handBack)
        declaration_.handBack(QString());
    pKeyvalue = ui::noShow();
    release();
}

void PickListForm::sortBy(int choice) {
    db::Cursor* listed = Showgrid1->cursor();
    if (!listed || choice < 0 || choice >= declaration_.sortChoices.size()) return;
    const SortChoice& sort = declaration_.sortChoices.at(choice);
    listed->setOrder(sort.tag.toStdString());
    Showgrid1->colours()->setHighlightColumn(Showgrid1->columns()->columnOf(sort.field));
    Showgrid1->Grid1->viewport()->update();
}

void PickListForm::quickSearch(const QString& typed) {
    db::Cursor* listed = Showgrid1->cursor();
    if (!listed) return;
    listed->seek(db::Value::character(typed.toStdString()), db::SeekMode::Soft);
    const int row = listed->currentModelRow();
    if (row >= 0) Showgrid1->Grid1->setCurrentIndex(Showgrid1->columns()->index(row, 0));
}

}  // namespace orlex::framework
