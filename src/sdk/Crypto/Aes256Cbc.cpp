/*
 * Encrypts and decrypts whole strings in memory. Both directions check the sizes, expand the key,
 * copy the IV into a working buffer and run one CBC pass; Encrypt pads beforehand and Decrypt
 * checks and removes the padding afterwards. The working copies live in Buffer and KeySchedule,
 * whose destructors wipe them on return and on a throw alike.
 */
#include "sdk/Crypto/Aes256Cbc.h"

// The block functions need no algorithm provider: a process that reads the key list
// once does not pay for setting up OpenSSL's whole algorithm store at start-up.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

namespace sdk {
namespace {
// Must run before OpenSSL sees the strings: it gets bare pointers and would read 32 or 16 bytes
// whatever their real length.
void CheckSizes(const std::string& key, const std::string& iv) {
    if (key.size() != Aes256Cbc::KeySize)
        throw CryptoError("the AES key must be 32 bytes");
    if (iv.size() != Aes256Cbc::IvSize)
        throw CryptoError("the AES initialisation vector must be 16 bytes");
}

const unsigned char* Bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Wipes what it holds when it goes, so neither a key schedule nor plain text is left behind.
struct Buffer {
    // Sized once and not grown afterwards; a reallocation would free the old block without wiping
    // it.
    std::vector<unsigned char> bytes;
    explicit Buffer(std::size_t size) : bytes(size) {}
    // OPENSSL_cleanse is used because a plain memset just before the memory is freed may be
    // optimised away.
    ~Buffer() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct KeySchedule {
    AES_KEY key{};
    ~KeySchedule() { OPENSSL_cleanse(&key, sizeof key); }
};
} // namespace

std::string Aes256Cbc::Encrypt(const std::string& plain, const std::string& key, const std::string& iv) {
    CheckSizes(key, iv);
    KeySchedule schedule;
    // The length is given in bits, 32 * 8 = 256, and 0 means success.
    if (AES_set_encrypt_key(Bytes(key), static_cast<int>(KeySize * 8), &schedule.key) != 0)
        throw CryptoError("AES encryption could not start");
    // PKCS#7: always 1 to 16 bytes of padding, each holding the count.
    const std::size_t padding = IvSize - plain.size() % IvSize;
    // 20 bytes of text get 12 of padding and make 32; 16 bytes get a full extra block, also 32; an
    // empty text becomes one block of 16.
    Buffer in(plain.size() + padding);
    std::copy(plain.begin(), plain.end(), in.bytes.begin());
    std::fill(in.bytes.begin() + static_cast<long>(plain.size()), in.bytes.end(),
              static_cast<unsigned char>(padding));
    Buffer out(in.bytes.size());
    // AES_cbc_encrypt overwrites the IV it is given as it moves from block to block, so it works
    // on a copy and the caller's stays unchanged.
    Buffer chain(IvSize);
    std::copy(iv.begin(), iv.end(), chain.bytes.begin());
    AES_cbc_encrypt(in.bytes.data(), out.bytes.data(), in.bytes.size(), &schedule.key, chain.bytes.data(),
                    AES_ENCRYPT);
    return std::string(reinterpret_cast<const char*>(out.bytes.data()), out.bytes.size());
}

std::string Aes256Cbc::Decrypt(const std::string& cipher, const std::string& key, const std::string& iv) {
    CheckSizes(key, iv);
    // Padding makes even an empty text one block long, so an empty cipher text cannot be genuine.
    // The test also ensures that back() below has a byte to read.
    if (cipher.empty() || cipher.size() % IvSize != 0)
        throw CryptoError("the cipher text is not a whole number of AES blocks");
    KeySchedule schedule;
    // CBC decryption runs the block cipher backwards and needs this schedule, not the one for
    // encryption.
    if (AES_set_decrypt_key(Bytes(key), static_cast<int>(KeySize * 8), &schedule.key) != 0)
        throw CryptoError("AES decryption could not start");
    Buffer out(cipher.size());
    Buffer chain(IvSize);
    std::copy(iv.begin(), iv.end(), chain.bytes.begin());
    AES_cbc_encrypt(Bytes(cipher), out.bytes.data(), cipher.size(), &schedule.key, chain.bytes.data(),
                    AES_DECRYPT);
    // The last byte tells how many to remove. An ending of 3 3 3 drops three bytes; 3 2 3 is
    // rejected at the second step. The range test comes first and keeps the loop inside the last
    // block.
    const std::size_t padding = out.bytes.back();
    bool valid = padding >= 1 && padding <= IvSize;
    for (std::size_t i = 0; valid && i < padding; ++i)
        valid = out.bytes[out.bytes.size() - 1 - i] == padding;
    if (!valid)
        throw CryptoError("the cipher text does not decrypt with valid padding (wrong key or damaged list)");
    return std::string(reinterpret_cast<const char*>(out.bytes.data()), out.bytes.size() - padding);
}

} // namespace sdk
