// The list window families over the pick grid.
#include "framework/PickListForm.h"

#include <algorithm>

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/CharacterCellMetrics.h"

namespace orlex::framework {

namespace {
// The column of a re-read copy that holds its sort key.
constexpr const char* kSortKey = "sortkey";
// What the window manager draws around a window: its title bar above and borders, which
// the window's own size does not count.
constexpr int kFrameHeight = 40, kFrameWidth = 10;
}  // namespace

PickListForm::PickListForm(const FormEnvironment& environment, PickListDeclaration declaration)
    : stdforms(environment, declaration.name), declaration_(std::move(declaration)) {}

PickListForm::~PickListForm() {
    if (!openedAlias_.empty()) session().close(openedAlias_);
    if (!sortedAlias_.empty()) session().close(sortedAlias_);
}

QString PickListForm::open(const FormEnvironment& environment, const PickListDeclaration& declaration,
                           const ui::PickRequest& request) {
    PickListForm form(environment, declaration);
    if (auto* caller = qobject_cast<stdforms*>(request.caller)) form.opener_ = caller->form1();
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

std::function<QString(const ui::PickRequest&)> PickListForm::opener(
    FormEnvironment environment, std::function<PickListDeclaration(db::DataSession&)> declare) {
    return [environment, declare](const ui::PickRequest& request) {
        FormEnvironment own = environment;
        if (auto* caller = qobject_cast<stdforms*>(request.caller)) own.session = &caller->session();
        return open(own, declare(*own.session), request);
    };
}

void PickListForm::createMembers() {
    form1()->setWindowTitle(declaration_.caption);
    auto* layout = new QVBoxLayout(form1());
    using Family = PickListDeclaration::Family;
    if (declaration_.family == Family::Browse) {
        Sortcombo1 = new QComboBox(form1());
        Sortcombo1->setObjectName(QStringLiteral("Sortcombo1"));
        Sortcombo1->setEditable(true);  // a typed text that is no choice keeps the order
        Sortcombo1->setInsertPolicy(QComboBox::NoInsert);
        for (const SortChoice& choice : declaration_.sortChoices) Sortcombo1->addItem(choice.caption);
        Quickseek1 = new QLineEdit(form1());
        Quickseek1->setObjectName(QStringLiteral("Quickseek1"));
        auto* criteria = new QFormLayout;
        criteria->addRow(english() ? QStringLiteral("Sort by") : QStringLiteral("排序欄位"), Sortcombo1);
        criteria->addRow(english() ? QStringLiteral("Quick search") : QStringLiteral("速        查"), Quickseek1);
        layout->addLayout(criteria);
        connect(Sortcombo1, &QComboBox::currentTextChanged, this, &PickListForm::sortTextChanged);
        connect(Quickseek1, &QLineEdit::editingFinished, this, &PickListForm::quickSearch);
    }
    Showgrid1 = new showgrid(*this, form1());
    layout->addWidget(Showgrid1, 1);
    Showgrid1->chooseAction = [this] { chooseByFamily(); };
    Showgrid1->secondChooser = declaration_.secondChooser;
    Showgrid1->cancelAction = [this] { cancelByFamily(); };
    Showgrid1->moreChoosers = declaration_.moreChoosers;
    if (declaration_.family == Family::Browse) {
        Showgrid1->colours()->setRowColouring(false);
        if (declaration_.sortTint.isValid()) Showgrid1->colours()->setHighlightColour(declaration_.sortTint);
    }
}

void PickListForm::initFormSet(const QVariantList& arguments) {
    pKeyvalue = arguments.value(0).toString();
    db::DataSession& data = session();
    db::Cursor* listed = nullptr;
    if (declaration_.family == PickListDeclaration::Family::Pick) {
        const auto provider = [this](const std::string&) -> std::optional<db::Value> {
            return db::Value::character(pKeyvalue.toStdString());
        };
        listed = data.openView(declaration_.view.toStdString(), declaration_.viewAlias.toStdString(), false, provider);
        if (listed) {
            openedAlias_ = listed->alias();
            listed->requery();
        }
    } else {
        listed = data.selected();
        if (listed) listedAlias_ = listed->alias();
    }
    Showgrid1->bind(listed, declaration_.columns);
    if (declaration_.family == PickListDeclaration::Family::Browse && !declaration_.sortChoices.isEmpty()) {
        const QSignalBlocker quiet(Sortcombo1);
        Sortcombo1->setCurrentIndex(0);
        if (declaration_.listedInFirstOrder) {
            markSort(0);
        } else {
            sortBy(0);
        }
    }
    fitColumns();
    // Over the window that opened the list: its top and left count from that window's
    // corner, and a centred list stands in its middle.
    const QRect over = openerFrame();
    const QRect screen = form1()->screen() ? form1()->screen()->availableGeometry() : QRect();
    const bool placed = !declaration_.centred && arguments.size() >= 3;
    QPoint at;
    if (placed) {
        const ui::CharacterCellMetrics cells(form1()->font());
        at = over.topLeft() + cells.toPixels(arguments.at(1).toDouble(), arguments.at(2).toDouble());
    }
    fitRows(screen.isValid() ? (placed ? screen.bottom() - at.y() : screen.height()) : 0);
    const QSize size = form1()->sizeHint();
    if (!placed) {
        if (!over.isValid()) return;
        QRect frame(QPoint(), size);
        frame.moveCenter(over.center());
        at = frame.topLeft();
    }
    if (screen.isValid()) {
        at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - size.width() - kFrameWidth)));
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - size.height() - kFrameHeight)));
    }
    form1()->move(at);
}

// The frame of the window that asked for the list, on the screen: the workspace window of
// a form there, else its own window (or the window that has the keyboard).
QRect PickListForm::openerFrame() const {
    QWidget* opener = opener_ ? opener_.data() : QApplication::activeWindow();
    if (!opener) return {};
    for (QWidget* up = opener; up; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) return QRect(frame->mapToGlobal(QPoint()), frame->size());
    }
    return opener->window()->frameGeometry();
}

// Wide enough for every column (as the first rows and the captions need), up to the
// screen. The record-marker column counts before the window is shown, too.
void PickListForm::fitColumns() {
    QTableView* grid = Showgrid1->Grid1;
    grid->horizontalHeader()->setResizeContentsPrecision(40);
    grid->resizeColumnsToContents();
    int width = grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->sizeHint().width();
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column)) width += grid->columnWidth(column);
    width += 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const QRect screen = form1()->screen() ? form1()->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    grid->setMinimumWidth(std::min(width, screen.width() - 40));
}

// Tall enough for its rows, between a list's usual few and many, as far as `room` (the
// pixels the screen leaves from the window's top down; 0: unknown) allows.
void PickListForm::fitRows(int room) {
    constexpr int kFewestRows = 10, kMostRows = 20;
    QTableView* grid = Showgrid1->Grid1;
    const int rowHeight = std::max(1, grid->verticalHeader()->defaultSectionSize());
    const int chrome = grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth() +
                       grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int around = std::max(0, form1()->sizeHint().height() - grid->sizeHint().height());
    int rows = std::clamp(grid->model()->rowCount(), kFewestRows, kMostRows);
    if (room > 0) rows = std::clamp((room - kFrameHeight - around - chrome) / rowHeight, kFewestRows, rows);
    grid->setMinimumHeight(chrome + rows * rowHeight);
    // The window is not shown yet, so its layouts do not hear of the new minimum by
    // themselves; its size hint must count it before the window is placed.
    for (QWidget* item = grid; item && !item->isWindow(); item = item->parentWidget()) {
        item->updateGeometry();
        if (QLayout* holder = item->parentWidget() ? item->parentWidget()->layout() : nullptr) holder->invalidate();
    }
}

void PickListForm::chooseByFamily() {
    using Family = PickListDeclaration::Family;
    QString answer = Showgrid1->keyOfActiveRow();
    db::Cursor* listed = Showgrid1->cursor();
    switch (declaration_.family) {
    case Family::Pick: answer = paddedKey(answer); break;
    case Family::Phrase: answer = answer.trimmed(); break;
    case Family::Result:
    case Family::Browse:
        if (declaration_.keyOfRow) {
            const int row = Showgrid1->Grid1->currentIndex().row();
            answer = declaration_.keyOfRow(row >= 0 ? Showgrid1->columns()->rowValue(row)
                                                    : framework::RowValue([](const QString&) { return QVariant(); }));
        } else {
            answer = paddedKey(answer);
        }
        if (declaration_.handBack) declaration_.handBack(answer);
        break;
    case Family::Selection: {
        answer.clear();
        const QString keyField = declaration_.columns.value(0).field;
        if (listed) {
            for (listed->goTop(); !listed->eof(); listed->skip()) {
                if (listed->value("selmark").logicalValue()) {
                    // each code at its field's full width, so that a code never matches a longer one
                    answer += paddedKey(QString::fromStdString(listed->value(keyField.toStdString()).text())) + QLatin1Char(',');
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

QString PickListForm::paddedKey(const QString& key) const {
    // The stored code comes back blank-padded (or cut) to the key's declared width.
    int width = declaration_.keyWidth;
    const db::Cursor* listed = Showgrid1->cursor();
    if (width <= 0 && listed) {
        const db::FieldDef* field = listed->field(declaration_.columns.value(0).field.toStdString());
        if (field && field->type == db::FieldType::Character) width = field->width;
    }
    if (width <= 0) return key;
    return QString::fromStdString(text::big5Pad(text::big5Cut(key.toStdString(), width), width));
}

// Browse and selection lists start from the alias of the cursor they show; a cancel
// must not hand that alias back as if it were a chosen key.
void PickListForm::cancelByFamily() {
    using Family = PickListDeclaration::Family;
    pshowmark = false;
    if (declaration_.family == Family::Selection) {
        if (declaration_.handBack) declaration_.handBack(QString());
        pKeyvalue = ui::noShow();
    } else {
        pKeyvalue = declaration_.cancelKey;
        if (declaration_.family == Family::Result && declaration_.handBack) declaration_.handBack(declaration_.cancelKey);
    }
    release();
}

void PickListForm::sortBy(int choice) {
    if (choice < 0 || choice >= declaration_.sortChoices.size() || listedAlias_.empty()) return;
    db::DataSession& data = session();
    db::Cursor* listed = data.cursor(listedAlias_);
    if (!listed) return;
    const SortChoice& sort = declaration_.sortChoices.at(choice);
    db::Cursor* shown = listed;
    if (!sort.tag.isEmpty() && listed->kind() == db::Cursor::Kind::Table) {
        listed->setOrder(sort.tag.toStdString());
    } else {
        // The order lives in a re-read copy of the listed rows and goes with the window;
        // the copy keeps the listed fields' types, so that its dates and amounts show as
        // the listed ones do.
        const QString key = sort.expression.isEmpty() ? sort.field : sort.expression;
        if (sortedAlias_.empty()) sortedAlias_ = listedAlias_ + "_sorted";
        const std::string selected = data.selectedAlias();
        db::DbResult result;
        db::Cursor* sorted = data.query("SELECT *, " + key.toStdString() + " AS " + kSortKey + " FROM " + listedAlias_ +
                                            " ORDER BY " + kSortKey + " COLLATE BIG5, rowid",
                                        {}, sortedAlias_, &result, listed->fields());
        if (!selected.empty()) data.select(selected);
        if (sorted) shown = sorted;
    }
    if (shown != Showgrid1->cursor()) Showgrid1->bind(shown, declaration_.columns);
    markSort(choice);
}

void PickListForm::markSort(int choice) {
    const SortChoice& sort = declaration_.sortChoices.at(choice);
    sortChoice_ = choice;
    Showgrid1->colours()->setHighlightColumn(Showgrid1->columns()->columnOf(sort.field));
    goFirstRow();
    const int column = Showgrid1->columns()->columnOf(sort.field);
    if (column >= 0 && Showgrid1->columns()->rowCount() > 0) Showgrid1->Grid1->setCurrentIndex(Showgrid1->columns()->index(0, column));
    Showgrid1->Grid1->viewport()->update();
}

void PickListForm::sortTextChanged(const QString& text) {
    for (int choice = 0; choice < declaration_.sortChoices.size(); ++choice) {
        if (declaration_.sortChoices.at(choice).caption == text) {
            sortBy(choice);
            return;
        }
    }
    // Not one of the choices: the order stays, nothing is marked.
    sortChoice_ = -1;
    Showgrid1->colours()->setHighlightColumn(-1);
    goFirstRow();
    Showgrid1->Grid1->viewport()->update();
}

void PickListForm::goFirstRow() {
    db::Cursor* shown = Showgrid1->cursor();
    if (!shown) return;
    shown->goTop();
    if (Showgrid1->columns()->rowCount() > 0) Showgrid1->Grid1->setCurrentIndex(Showgrid1->columns()->index(0, 0));
}

void PickListForm::quickSearch() {
    db::Cursor* shown = Showgrid1->cursor();
    if (!shown) return;
    goFirstRow();
    const std::string typed = text::rtrim(text::alltrim(Quickseek1->text().toStdString()));
    if (typed.empty()) return;
    const bool marked = sortChoice_ >= 0;
    const std::string field =
        (marked ? declaration_.sortChoices.at(sortChoice_).field : declaration_.columns.value(0).field).toStdString();
    // The first row, in the order shown, whose key is not below the text; a sort key of
    // its own (a date's text) is compared as it sorts.
    const std::string key = marked && !declaration_.sortChoices.at(sortChoice_).expression.isEmpty() && shown->field(kSortKey)
                                ? std::string(kSortKey)
                                : field;
    shown->locate([&](const db::Cursor& row) { return text::big5Compare(text::rtrim(row.value(key).display()), typed) >= 0; });
    const int row = shown->eof() ? -1 : shown->currentModelRow();
    const int column = marked ? Showgrid1->columns()->columnOf(QString::fromStdString(field)) : 0;
    if (row < 0) {
        Showgrid1->Grid1->setCurrentIndex(QModelIndex());
        Showgrid1->Grid1->clearSelection();
    } else {
        Showgrid1->Grid1->setCurrentIndex(Showgrid1->columns()->index(row, column < 0 ? 0 : column));
    }
    if (marked) Showgrid1->Grid1->setFocus();
    Showgrid1->Grid1->viewport()->update();
}

}  // namespace orlex::framework
