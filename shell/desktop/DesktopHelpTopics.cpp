// The help window: a read-only two-column list with the asked topic current.
#include "shell/desktop/DesktopHelpTopics.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <algorithm>

#include "core/common/AppState.h"
#include "platform/ui/desktop/DialogOwner.h"
#include "core/common/Messages.h"
#include "platform/db/DataSession.h"

namespace orlex::shell {

bool DesktopHelpTopics::readTopics(std::vector<Topic>* topics, QString* error) const {
    topics->clear();
    const QString file = state_.workPath(QStringLiteral("helpkv.db"));
    if (!QFile::exists(file)) return true;
    db::DataSession session;
    db::DbResult opened;
    db::Cursor* rows = session.useFreeTable(file.toStdString(), "helpkv", &opened);
    if (!rows) {
        *error = QString::fromStdString(opened.message);
        return false;
    }
    if (rows->fieldIndex("helpno") < 0 || rows->fieldIndex("topic") < 0) {
        *error = QStringLiteral("helpkv 缺少 helpno 或 topic 欄位");
        return false;
    }
    const bool withText = rows->fieldIndex("helptext") >= 0;
    for (rows->goTop(); !rows->eof(); rows->skip())
        topics->push_back({QString::fromStdString(rows->value("helpno").display()).trimmed(),
                           QString::fromStdString(rows->value("topic").display()).trimmed(),
                           withText ? QString::fromStdString(rows->value("helptext").text()) : QString()});
    std::stable_sort(topics->begin(), topics->end(), [](const Topic& a, const Topic& b) { return a.number < b.number; });
    return true;
}

void DesktopHelpTopics::showTopic(const QString& topic) {
    std::vector<Topic> topics;
    QString error;
    if (!readTopics(&topics, &error)) {
        messages_.msgbox(QStringLiteral("W說明資料無法讀取:") + error);
        return;
    }
    if (topics.empty()) {
        messages_.msgbox(QStringLiteral("S無說明資料"));
        return;
    }

    QDialog window(orlex::ui::dialogOwner(parent_));
    window.setObjectName(QStringLiteral("helpTopics"));
    window.setWindowTitle(QStringLiteral("系統操作說明"));
    auto* list = new QTableWidget(static_cast<int>(topics.size()), 2, &window);
    list->setObjectName(QStringLiteral("topics"));
    list->setHorizontalHeaderLabels({QStringLiteral("編  號"), QStringLiteral("說明主題")});
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    // The topic asked by its number, else by its title (a form's caption).
    int current = -1, byTitle = -1;
    for (int row = 0; row < static_cast<int>(topics.size()); ++row) {
        list->setItem(row, 0, new QTableWidgetItem(topics[size_t(row)].number));
        list->setItem(row, 1, new QTableWidgetItem(topics[size_t(row)].title));
        if (current < 0 && topics[size_t(row)].number.compare(topic.trimmed(), Qt::CaseInsensitive) == 0) current = row;
        if (byTitle < 0 && !topic.trimmed().isEmpty() && topics[size_t(row)].title.trimmed() == topic.trimmed()) byTitle = row;
    }
    if (current < 0) current = std::max(byTitle, 0);
    auto* text = new QTextBrowser(&window);
    text->setObjectName(QStringLiteral("text"));
    const auto showText = [text, &topics](int row) {
        if (row < 0 || row >= static_cast<int>(topics.size())) return;
        const Topic& t = topics[size_t(row)];
        text->setPlainText(t.text.trimmed().isEmpty() ? t.title + QStringLiteral("\n\n本主題尚無說明內容") : t.text);
    };
    QObject::connect(list, &QTableWidget::currentCellChanged, text, [showText](int row) { showText(row); });
    list->setCurrentCell(current, 0);
    showText(current);
    list->scrollToItem(list->item(current, 0), QAbstractItemView::PositionAtTop);
    list->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(&window);
    QPushButton* close = buttons->addButton(QStringLiteral("結 束"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* panes = new QSplitter(&window);
    panes->addWidget(list);
    panes->addWidget(text);
    panes->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(panes);
    layout->addWidget(buttons);
    window.resize(720, 420);
    if (modalRun_) modalRun_(window);
    else window.exec();
}

}  // namespace orlex::shell
