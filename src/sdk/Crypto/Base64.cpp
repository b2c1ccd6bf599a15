/*
 * Turns bytes into Base64 text and back with OpenSSL's block functions. Encode is a single call;
 * Decode first drops white space, then checks length, alphabet and padding itself, and finally
 * cuts off the bytes that the padding stands for. Empty input gives empty output both ways.
 */
#include "sdk/Crypto/Base64.h"

#include <openssl/evp.h>

#include <cctype>
#include <vector>

namespace sdk {
namespace {
// Plain ranges rather than isalnum, whose answer depends on the locale.
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
} // namespace

std::string Base64::Encode(const std::string& bytes) {
    if (bytes.empty())
        return "";
    // Four characters for each started group of three bytes, plus the terminating zero that
    // EVP_EncodeBlock writes: 5 bytes need 4 * 2 + 1 = 9.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    int written = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written));
}

std::string Base64::Decode(const std::string& text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact.push_back(c);
    if (compact.empty())
        return "";
    // OpenSSL's block decoder is lenient about padding, so check the form first.
    if (compact.size() % 4 != 0)
        throw CryptoError("Base64 text has a length that is not a multiple of 4");
    std::size_t padding = 0;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        char c = compact[i];
        if (c == '=') {
            // Only the last two positions may hold '='. In 8 characters, index 5 throws and index
            // 6 passes; a letter after '=' fails in the branch below.
            if (i + 2 < compact.size())
                throw CryptoError("Base64 text has padding before its end");
            ++padding;
        } else if (!IsAlphabet(c) || padding > 0) {
            throw CryptoError("Base64 text holds a character outside the standard alphabet");
        }
    }
    std::vector<unsigned char> out(compact.size() / 4 * 3 + 1);
    int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                  static_cast<int>(compact.size()));
    // The decoder counts padding as zero bytes: "TQ==" reports 3, and 3 - 2 leaves the one real
    // byte. The second test keeps that unsigned subtraction from wrapping.
    if (written < 0 || static_cast<std::size_t>(written) < padding)
        throw CryptoError("Base64 text does not decode");
    return std::string(reinterpret_cast<const char*>(out.data()),
                       static_cast<std::size_t>(written) - padding);
}

} // namespace sdk
