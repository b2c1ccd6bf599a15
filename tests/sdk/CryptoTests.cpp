/*
 * Checks Base64 against known texts and malformed input, and AES-256-CBC by round trips, padded
 * sizes and failing decryptions. Failures are expected as CryptoError, and the cipher tests share
 * one key and one initialisation vector.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/Crypto/Aes256Cbc.h"
#include "sdk/Crypto/Base64.h"

using sdk::Aes256Cbc;
using sdk::Base64;
using sdk::CryptoError;

namespace {
// AES-256 needs exactly 32 key bytes and CBC an initialisation vector of one 16-byte block; both
// texts have that length.
const std::string Key = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
const std::string Iv = "1234567890123456";
} // namespace

TEST(Base64Test, KnownTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\nYmFy\n"), "foobar"); // line breaks are ignored
}

TEST(Base64Test, MalformedTextIsAnError) {
    // In turn: a length that is no multiple of 4, a character outside the alphabet, data after
    // padding, three padding signs, and the URL variants - and _, which are not accepted.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg==Zg==", "Z===", "Zm-v", "Zm_v"})
        EXPECT_THROW(Base64::Decode(bad), CryptoError) << bad;
}

TEST(Aes256CbcTest, RoundTripAndPadding) {
    for (std::string plain :
         {std::string(""), std::string("x"), std::string(16, 'a'), std::string(33, 'b')}) {
        auto cipher = Aes256Cbc::Encrypt(plain, Key, Iv);
        // Sizes 0, 1, 16 and 33 give 16, 16, 32 and 48: a text that already fills its block gets a
        // whole block of padding.
        EXPECT_EQ(cipher.size(), (plain.size() / 16 + 1) * 16); // PKCS#7 always pads
        EXPECT_EQ(Aes256Cbc::Decrypt(cipher, Key, Iv), plain);
    }
}

TEST(Aes256CbcTest, FailuresNeverQuoteThePlainText) {
    const std::string secret = "{\"keys\":[{\"_keyName\":\"AF_SdkKey\",\"_key\":\"TOPSECRET\"}]}";
    auto cipher = Aes256Cbc::Encrypt(secret, Key, Iv);
    std::string otherKey = Key;
    otherKey[0] = 'Z';
    std::string damaged = cipher;
    // TOPSECRET starts at offset 41 and runs over the block border at 48. Changing the last cipher
    // block garbles the plain block holding its final ET, so the full word cannot come back even
    // if the padding happens to pass.
    damaged.back() ^= 0x5a;
    // The last two inputs are not whole blocks: 17 bytes, and nothing at all.
    for (const auto& [text, key] : {std::pair{cipher, otherKey}, std::pair{damaged, Key},
                                    std::pair{cipher.substr(0, 17), Key}, std::pair{std::string(), Key}}) {
        try {
            auto plain = Aes256Cbc::Decrypt(text, key, Iv);
            // A wrong key can, rarely, still end in valid padding; the text is then garbage.
            EXPECT_EQ(plain.find("TOPSECRET"), std::string::npos);
        } catch (const CryptoError& e) {
            EXPECT_EQ(std::string(e.what()).find("TOPSECRET"), std::string::npos);
        }
    }
    EXPECT_THROW(Aes256Cbc::Decrypt(cipher, "short", Iv), CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt(cipher, Key, "short"), CryptoError);
}
