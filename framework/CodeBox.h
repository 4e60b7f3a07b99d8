// The code box shared by the labelled code field (fgetkey's Text1) and the bare one
// (bgetkey): F2 or a double click opens its pick list, leaving it checks the code
// against the owning table, and a refused code keeps the focus.
#pragma once

#include <functional>

#include "framework/CodeCheck.h"
#include "framework/EntryLineEdit.h"
#include "framework/FieldControl.h"

namespace orlex::framework {

class CodeBox : public EntryLineEdit, public FieldControl {
    Q_OBJECT
public:
    enum class Kind { Labelled, Bare };

    CodeBox(stdforms& form, Kind kind, QWidget* parent);

    // The key of the window's own table: entered only in state 1, where an existing key
    // is refused and a new one accepted.
    void setMainKey(bool mainKey);
    bool mainKey() const { return pmainkey; }

    QString pshowform = QStringLiteral("seekctm");
    QString pshowselect = QStringLiteral("ctm");
    QString pshowkey = QStringLiteral("ctmno");
    QString pshoworder = QStringLiteral("ctmn");
    bool pexitcond = false;   // true lets an unknown code through
    double pshowrow = 5;
    double pshowcol = 20;
    bool pquickseek = false;  // labelled box: index search instead of the query
    int pdispvalue = 0;       // bare box in a code range: 1 lowest, 2 highest key at start
    // A form's own check after the framework's has accepted the code; false keeps the
    // focus (the check shows its own message).
    std::function<bool(const QString& code)> pfurthercheck;

    CodeFieldSettings settings() const;
    CodeLookup lookup() const;

    bool hasEditMenu() const override { return kind_ == Kind::Labelled; }
    bool picksOnF2() const override { return true; }
    void pick() override;
    void doubleClicked() override { pick(); }

protected:
    db::Value controlValue() const override;
    void showValue(const db::Value& value) override;
    bool check() override;
    void setEnterable(bool enterable) override;

private:
    Kind kind_;
    bool pmainkey = false;
};

}  // namespace orlex::framework
