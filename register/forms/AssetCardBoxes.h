// Controls of the asset card that the library lacks: a read-only box that shows what a
// function makes of a bound field (code names, computed amounts), a drop-down bound to
// the code of its rows, and a check box over an integer flag.
#pragma once

#include <QLineEdit>
#include <functional>

#include "framework/chkbox.h"
#include "framework/combo.h"

namespace orlex::assets {

class ShownBox : public QLineEdit, public framework::FieldControl {
    Q_OBJECT
public:
    using Show = std::function<QString(const db::Value& bound)>;
    ShownBox(framework::stdforms& form, QWidget* parent, const QString& name, Show show);

protected:
    // Never writes: hands back what it was shown.
    db::Value controlValue() const override { return shown_; }
    void showValue(const db::Value& value) override;
    void setEnterable(bool) override { setReadOnly(true); }

private:
    Show show_;
    db::Value shown_;
};

class CodeCombo : public framework::combo {
    Q_OBJECT
public:
    CodeCombo(framework::stdforms& form, QWidget* parent, const QString& name) : combo(form, parent, name) {}
    // One row per code: "code name" shown, the code bound.
    void setRows(const QList<QPair<QString, QString>>& rows);

protected:
    db::Value controlValue() const override;
    void showValue(const db::Value& value) override;
};

class FlagBox : public framework::chkbox {
    Q_OBJECT
public:
    FlagBox(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption)
        : chkbox(form, parent, name, caption) {}

protected:
    db::Value controlValue() const override { return db::Value::integer(isChecked() ? 1 : 0); }
    void showValue(const db::Value& value) override { setChecked(value.number().toLongLong() != 0); }
};

}  // namespace orlex::assets
