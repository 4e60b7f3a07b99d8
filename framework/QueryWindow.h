// The query-window family: a modal form set in edit state 3 that works in its caller's
// data session, with criteria rows and a confirm and a cancel picture button. A member
// declares its criteria and its confirm step; what it hands back is its own typed value.
// Criteria may exclude each other: typing into one disables the others, blanking it
// enables them all again, and a value a pick list put in disables nothing.
#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include "framework/stdforms.h"

namespace orlex::framework {

class QueryWindow : public stdforms {
    Q_OBJECT
public:
    // `environment.session` must be the caller's data session.
    QueryWindow(const FormEnvironment& environment, const QString& name, const QString& caption);

    // Starts the window and shows it modally until confirm or cancel closes it.
    void run();

    QPushButton* Okbtn = nullptr;
    QPushButton* Cancelbtn = nullptr;

protected:
    // Declares the criteria into the grid (caption in column 0, field in column 1).
    virtual void createCriteria(QGridLayout& layout) = 0;
    // Confirm: true closes the window, false keeps it open (a refused criterion).
    virtual bool confirm() = 0;
    virtual void cancelled() {}

    // A caption and its field on the next row.
    void addRow(QGridLayout& layout, const QString& caption, QWidget* field);
    // Opens a registered list window over the selected cursor and returns its answer.
    QString pickList(const QString& name, const QString& startValue = QString());
    // The criteria of `boxes` exclude each other as they are typed into.
    void excludeEachOther(const QList<QLineEdit*>& boxes);

    void createMembers() final;
    void initFormSet(const QVariantList& arguments) override;

private:
    QString caption_;
};

}  // namespace orlex::framework
