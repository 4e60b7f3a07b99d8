// The page-range picker in its window: "全部" (all pages) or "頁數" with a typed range
// "99999-99999", confirmed by "確定列印" (Enter) or cancelled by "取消列印" (Esc). The
// close box cancels as well, so a closed window never prints every page.
#pragma once

#include <QDialog>

#include "platform/report/output/PageRangePicker.h"

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace orlex::report {

class PageRangeDialog : public QDialog {
    Q_OBJECT
public:
    explicit PageRangeDialog(const QString& caption, QWidget* parent = nullptr);

    // "ALL", the trimmed range, or "NOPRT" (also before either button was pressed).
    const QString& answer() const { return answer_; }

    QRadioButton* allPages() const { return all_; }
    QRadioButton* somePages() const { return some_; }
    QLineEdit* rangeBox() const { return range_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void optionChanged();
    void confirm();

    QRadioButton* all_;
    QRadioButton* some_;
    QLineEdit* range_;
    QPushButton* confirm_;
    QPushButton* cancel_;
    QString answer_ = PageRangePicker::kNoPrint;
};

// The picker of the desktop program: the dialog, shown modally.
class DialogPageRangePicker : public PageRangePicker {
public:
    explicit DialogPageRangePicker(QWidget* parent = nullptr) : parent_(parent) {}
    QString pick(const QString& caption) override;

private:
    QWidget* parent_;
};

}  // namespace orlex::report
