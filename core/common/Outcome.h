// The result of a core procedure that can fail in an expected way: a code and a message
// (the message already in the words the user should read).
#pragma once

#include <QString>

namespace orlex::core {

class Outcome {
public:
    enum class Code {
        Ok,
        Failed,        // the operation could not be done (file, disk, engine)
        NotFound,      // the file, table or row named does not exist
        InUseHere,     // the table is open in the caller's own data session
        HeldByOther,   // another workstation holds the table or lock
        Refused,       // a rule refused it (e.g. a counter at its last number)
        Cancelled,     // the user gave up
    };

    static Outcome success() { return Outcome(Code::Ok, {}); }
    static Outcome failure(Code code, QString message) { return Outcome(code, std::move(message)); }

    bool ok() const { return code_ == Code::Ok; }
    Code code() const { return code_; }
    const QString& message() const { return message_; }

private:
    Outcome(Code code, QString message) : code_(code), message_(std::move(message)) {}
    Code code_;
    QString message_;
};

}  // namespace orlex::core
