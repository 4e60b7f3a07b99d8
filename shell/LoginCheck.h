// The login check: the typed user code and password normalised, the user found in
// "usermark", the password checked against its stored verifier, and the user's rights
// rows of "useritem" loaded into the rights matrix.
#pragma once

#include <QString>
#include <optional>

#include "core/common/RightsMatrix.h"
#include "platform/db/DataSession.h"

namespace orlex::shell {

struct LoginValues {
    QString userId;    // trimmed, cut to 10 characters and padded with blanks to 10
    QString password;  // trimmed and cut to 15 characters

    static LoginValues normalised(const QString& typedId, const QString& typedPassword);
};

struct RightsCellPair {
    int menu = 0;
    int bar = 0;
};

class LoginCheck {
public:
    enum class Result { Accepted, UnknownUser, WrongPassword, NoRights, Failed };

    // The session must have the "as" container attached.
    explicit LoginCheck(db::DataSession& session) : session_(session) {}

    // Accepted fills `rights` (cleared first) from the user's rows, later rows winning;
    // any refusal leaves `rights` untouched. `userCode` receives the stored code found.
    Result check(const LoginValues& values, core::RightsMatrix& rights, QString* userCode = nullptr) const;

    // The stop message of a refusal, with its kind letter; empty for Accepted.
    static QString messageOf(Result result);
    // The pair of a function code: characters 1-2 the menu, 4-5 the bar; nullopt when
    // either is not a number.
    static std::optional<RightsCellPair> pairOfFunction(const QString& funno);

private:
    db::DataSession& session_;
};

}  // namespace orlex::shell
