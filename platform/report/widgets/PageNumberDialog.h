// The page-number window of the older print call: the page count, then the first and
// the last page to print, each at most four digits. Enter or the close box ends it;
// the pages typed so far are the answer.
#pragma once

#include <QDialog>

#include <utility>

#include "platform/report/output/PageNumberPicker.h"

class QLineEdit;
class QPushButton;

namespace orlex::report {

class PageNumberDialog : public QDialog {
    Q_OBJECT
public:
    PageNumberDialog(const QString& caption, int total, int first, int last, bool english, QWidget* parent = nullptr);

    // A blank field reads as 0.
    std::pair<int, int> pages() const;

    QLineEdit* firstBox() const { return first_; }
    QLineEdit* lastBox() const { return last_; }
    QPushButton* confirmButton() const { return confirm_; }

private:
    QLineEdit* first_;
    QLineEdit* last_;
    QPushButton* confirm_;
};

// The picker of the desktop program: the dialog, shown modally.
class DialogPageNumberPicker : public PageNumberPicker {
public:
    explicit DialogPageNumberPicker(bool english, QWidget* parent = nullptr) : english_(english), parent_(parent) {}
    std::pair<int, int> pick(const QString& caption, int total, int first, int last) override;

private:
    bool english_;
    QWidget* parent_;
};

}  // namespace orlex::report
