// A drop-down cell editor of the slip grids: the rows of a code table shown as code and
// name, the chosen code written into the cell.
#pragma once

#include <QList>
#include <QPair>
#include <functional>

#include "framework/editing/DetailGridDelegate.h"

namespace orlex::slips {

class ChoiceDelegate : public framework::DetailGridDelegate {
    Q_OBJECT
public:
    using Choices = std::function<QList<QPair<QString, QString>>()>;  // (code, name)
    ChoiceDelegate(QObject* keyFilter, QObject* parent, Choices choices)
        : DetailGridDelegate(keyFilter, parent), choices_(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Choices choices_;
};

}  // namespace orlex::slips
