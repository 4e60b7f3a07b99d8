// The export options dialog: the format (fixed by the button), the file name the
// format proposes, all pages or a range "999-999", and the hint of the format. It has
// no close box: it ends by "產生檔案" (Enter) or "取消" (Esc).
#pragma once

#include <QDialog>

#include "platform/report/output/ExportRequest.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace orlex::report {

class ExportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ExportOptionsDialog(ExportRequest& request, const QString& hint, bool english, QWidget* parent = nullptr);

    QLineEdit* fileNameBox() const { return fileName_; }
    QLineEdit* rangeBox() const { return range_; }
    QRadioButton* rangeOption() const { return some_; }
    QPushButton* generateButton() const { return generate_; }

protected:
    void reject() override;  // Esc and the cancel button

private:
    void generate();

    ExportRequest& request_;
    QComboBox* formats_;
    QLineEdit* fileName_;
    QRadioButton* all_;
    QRadioButton* some_;
    QLineEdit* range_;
    QPushButton* generate_;
};

class DialogExportOptionsPicker : public ExportOptionsPicker {
public:
    DialogExportOptionsPicker(bool english, QWidget* parent = nullptr) : english_(english), parent_(parent) {}
    void edit(ExportRequest& request, const QString& hint) override;

private:
    bool english_;
    QWidget* parent_;
};

}  // namespace orlex::report
