// A list window built from its declaration: a form set in browse state over the caller's
// data session whose showgrid lists the rows, opened with (start value, top, left).
#pragma once

#include <QPointer>

#include <QComboBox>
#include <QLineEdit>

#include "framework/PickListDeclaration.h"
#include "framework/showgrid.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/PickRequest.h"

namespace orlex::framework {

class PickListForm : public stdforms {
    Q_OBJECT
public:
    // `environment.session` must be the caller's data session.
    PickListForm(const FormEnvironment& environment, PickListDeclaration declaration);
    ~PickListForm() override;

    // Opens the window modally for the request and returns what it hands back.
    static QString open(const FormEnvironment& environment, const PickListDeclaration& declaration,
                        const ui::PickRequest& request);

    // The opener of the desktop pick-list registry for this list: the list works in the
    // data session of the form set that opens it (the request's caller).
    static std::function<QString(const ui::PickRequest&)> opener(FormEnvironment environment,
                                                                 PickListDeclaration declaration);
    // As above, for a list whose declaration depends on the session it opens in.
    static std::function<QString(const ui::PickRequest&)> opener(
        FormEnvironment environment, std::function<PickListDeclaration(db::DataSession&)> declare);

    showgrid* Showgrid1 = nullptr;
    QComboBox* Sortcombo1 = nullptr;   // Browse
    QLineEdit* Quickseek1 = nullptr;   // Browse

protected:
    void createMembers() override;
    // (start value, top, left); the rights string keeps its default.
    void initFormSet(const QVariantList& arguments) override;

private:
    void fitColumns();
    void fitRows(int room);
    QRect openerFrame() const;
    void chooseByFamily();
    void cancelByFamily();
    void sortBy(int choice);
    void markSort(int choice);  // marks the choice's column and goes to the first row
    void sortTextChanged(const QString& text);
    void quickSearch();
    void goFirstRow();
    QString paddedKey(const QString& key) const;

    PickListDeclaration declaration_;
    std::string openedAlias_;
    std::string listedAlias_;  // Browse: the cursor the window was given
    std::string sortedAlias_;  // Browse: that cursor re-read in the chosen order
    int sortChoice_ = -1;
    QPointer<QWidget> opener_;
};

}  // namespace orlex::framework
