#pragma once

// OpenSSL set-up shared by the sources that use it, the URL session's
// included; not for other headers.

namespace ruvo::crypto::openSslSupport {

// Sets OpenSSL up without the exit handler it would register otherwise, which
// frees its state as the process ends: a host's global may still call the
// SDK then, and the SDK encrypts and digests with OpenSSL. Called before
// anything else of OpenSSL runs (the first set-up decides); any thread, any
// number of times. A host that set OpenSSL up itself keeps its own choice.
void initialise();

} // namespace ruvo::crypto::openSslSupport
