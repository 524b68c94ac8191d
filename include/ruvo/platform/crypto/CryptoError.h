#pragma once

#include <stdexcept>
#include <string>

namespace ruvo::crypto {

class CryptoError : public std::runtime_error {
public:
    enum class Code {
        badKeyLength,
        badIvLength,
        // The cipher refused the input: on decryption a length that is not a
        // whole number of blocks, or padding that does not check out.
        cipherFailed,
    };

    CryptoError(Code code, const std::string& what)
        : std::runtime_error(what)
        , m_code(code)
    {
    }

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace ruvo::crypto
