/*
 * Sets OpenSSL up once per process; the static's initialiser makes concurrent first callers wait.
 */
#include "platform/crypto/OpenSslSupport.h"

#include <openssl/crypto.h>

namespace ruvo::crypto::openSslSupport {

void initialise()
{
    static const bool done [[maybe_unused]] = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
}

} // namespace ruvo::crypto::openSslSupport
