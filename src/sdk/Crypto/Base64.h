#pragma once
#include <stdexcept>
#include <string>

namespace sdk {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base64 with the standard alphabet and "=" padding; white space is ignored when decoding.
class Base64 {
public:
    static std::string Encode(const std::string& bytes);
    // Throws CryptoError for text that is not Base64.
    static std::string Decode(const std::string& text);
};

} // namespace sdk
