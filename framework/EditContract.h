// The one editing contract of form fields and grid cells: a field is accepted (checked,
// then written to the cursor's buffer) or cancelled (shown again from the buffer); the
// record is accepted (the buffered row written) or cancelled (reverted).
#pragma once

#include "platform/db/DbResult.h"

namespace orlex::framework {

class EditContract {
public:
    virtual ~EditContract() = default;
    // False when the value is refused; the focus then stays in the field.
    virtual bool acceptField() = 0;
    virtual void cancelField() = 0;
    virtual db::DbResult acceptRecord() = 0;
    virtual void cancelRecord() = 0;
};

}  // namespace orlex::framework
