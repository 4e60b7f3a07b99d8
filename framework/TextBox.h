// The text box of the free-value fields: getkey's Text1 and stextbox. A double click
// opens the first picker switched on: phrases, calendar, photo (labelled box only),
// spreadsheet (labelled box only).
#pragma once

#include <functional>

#include "framework/EntryLineEdit.h"
#include "framework/FieldControl.h"

namespace orlex::framework {

class TextBox : public EntryLineEdit, public FieldControl {
    Q_OBJECT
public:
    enum class Kind { Labelled, Plain };

    TextBox(stdforms& form, Kind kind, QWidget* parent);

    bool penablephrase = false;
    bool penablecalendar = false;
    bool penablephoto = false;    // labelled box only
    bool penableexcel = false;    // labelled box only
    QString plookform = QStringLiteral("lookphrase");
    QString pphotoform = QStringLiteral("showphoto");
    int pphotostype = 1;
    double pshowrow = 5;
    double pshowcol = 20;
    QString pselectcap = QStringLiteral("共用片語");  // the phrase group of a plain box
    // Read by the value range picker.
    int pdispvalue = 0;
    QString pdispkey = QStringLiteral("datadate");
    QString pdispselect = QStringLiteral("outp");

    // The labelled box's phrase group: its field's caption.
    std::function<QString()> captionGroup;
    QString phraseGroup() const;

    void doubleClicked() override;

protected:
    db::Value controlValue() const override;
    void showValue(const db::Value& value) override;
    bool check() override;
    void setEnterable(bool enterable) override;
    void sourceBound() override;

private:
    void pickPhrase();
    void pickDate();
    void pickPhoto();
    void pickSpreadsheet();
    QString pathOrDialog();
    Kind kind_;
};

}  // namespace orlex::framework
