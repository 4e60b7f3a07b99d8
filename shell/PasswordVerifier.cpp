// Argon2id through libsodium's string form.
#include "shell/PasswordVerifier.h"

#include <sodium.h>

namespace orlex::shell {
namespace {

// Makes and checks password verifiers with libsodium, which is initialised once, on first use,
// with the outcome remembered. If that failed, make() gives an empty string and matches() gives
// false. The verifier text carries its own salt and cost, so matches() needs no cost argument and
// accepts verifiers of either cost.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

QString PasswordVerifier::make(const QString& password, Cost cost) {
    if (!sodiumReady()) return {};
    QByteArray secret = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool minimum = cost == Cost::Minimum;
    const int rc = crypto_pwhash_str(out, secret.constData(), static_cast<unsigned long long>(secret.size()),
                                     minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // Wipes the UTF-8 copy made here; the caller's string is left as it is.
    sodium_memzero(secret.data(), size_t(secret.size()));
    // Hashing can fail, for instance for lack of memory, so callers must check for an empty
    // result.
    return rc == 0 ? QString::fromLatin1(out) : QString();
}

bool PasswordVerifier::matches(const QString& verifier, const QString& password) {
    if (!sodiumReady()) return false;
    const QByteArray stored = verifier.trimmed().toLatin1();
    // crypto_pwhash_STRBYTES includes the closing zero, so valid text is shorter than that.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
    QByteArray secret = password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(stored.constData(), secret.constData(),
                                             static_cast<unsigned long long>(secret.size())) == 0;
    sodium_memzero(secret.data(), size_t(secret.size()));
    return ok;
}

}  // namespace orlex::shell
