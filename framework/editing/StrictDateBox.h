// A plain box that accepts only a date in the form's date format, or nothing.
#pragma once

#include <optional>

#include "framework/stextbox.h"
#include "platform/text/DateFunctions.h"

namespace orlex::framework {

class StrictDateBox : public stextbox {
    Q_OBJECT
public:
    StrictDateBox(stdforms& form, QWidget* parent, const QString& name);
    // The date typed, the empty date for an empty box; nullopt when it is no date.
    std::optional<text::Date> date() const;

protected:
    bool check() override;
};

}  // namespace orlex::framework
