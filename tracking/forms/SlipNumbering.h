// The number of a new slip from the counter row asseqno: in serial mode (the kind's mode
// mark "0") New shows the next number without taking it and Save takes it under the
// counter's file lock; in any other mode the user types the number.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace orlex::core { class DocumentNumbers; class TableHelpers; }
namespace orlex::framework { class stdforms; }

namespace orlex::tracking {

class SlipNumbering {
public:
    // `modeMark` and `letterMark` are the positions of the kind's two marks (314, 315);
    // `counter` the field of asseqno ("broutno").
    SlipNumbering(framework::stdforms& form, int modeMark, int letterMark, QString counter);
    ~SlipNumbering();

    bool serial() const;
    // The number the next take would give; empty when the counter cannot tell.
    QString preview();
    // Takes the next number; nullopt when it failed (the user was told).
    std::optional<QString> take();

private:
    framework::stdforms& form_;
    int modeMark_, letterMark_;
    QString counter_;
    std::unique_ptr<core::TableHelpers> tables_;
    std::unique_ptr<core::DocumentNumbers> numbers_;
};

}  // namespace orlex::tracking
