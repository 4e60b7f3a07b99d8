// Password verifiers: salted, slow one-way Argon2id strings (the salt and the cost are
// part of the string), checked in constant time. A password is never kept in a verifier
// or anywhere else on disk.
#pragma once

#include <QString>

namespace orlex::shell {

class PasswordVerifier {
public:
    enum class Cost {
        Interactive,  // what stored verifiers use
        Minimum,      // the least cost the library accepts; for tests only
    };

    // The verifier of `password`; empty when the library could not make one (out of memory).
    static QString make(const QString& password, Cost cost = Cost::Interactive);
    // True when `verifier` is a verifier of `password`. A malformed verifier never matches.
    static bool matches(const QString& verifier, const QString& password);
};

}  // namespace orlex::shell
