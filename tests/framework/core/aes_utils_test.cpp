/*
 * Checks the text and byte forms of AESUtils against known results, round trips and failures. The
 * output is a 16-byte vector followed by the AES-CBC blocks; the text form wraps it in Base64 and
 * fits the key to 16 bytes, while the byte form takes the key as given. Encryption draws a random
 * vector, so tests that compare exact output first install a hook that fixes it. Decryption needs
 * no hook, as it reads the vector from the front of the data.
 */
#include "framework/core/aes_utils.h"

#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"
#include "tests/support/world_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Mosskit::AESUtils;
using testing_support::WorldFixture;

// Takes two digits at a time, so "2b7e" becomes 0x2b, 0x7e; an unpaired last digit is skipped.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Known texts made with the OpenSSL command line (aes-128-cbc) under the vector 00 01 .. 0f.
struct KnownText {
    const char* why;
    std::string plain;
    // A key with zeros inside has to be built with an explicit length, as a string made from the
    // bare literal would end at the first zero.
    std::string key;
    const char* base64;
};
// Other tests pick rows 0 and 4 by index, so new rows belong at the end.
const KnownText kKnownTexts[] = {
    {"a 20-character key is cut to its first 16", "Hello, Corvane!", "0123456789abcdefGHIJ",
     "AAECAwQFBgcICQoLDA0OD9/lcLKc0YiVIDLxUi1wpkE="},
    {"the first 16 characters alone", "Hello, Corvane!", "0123456789abcdef",
     "AAECAwQFBgcICQoLDA0OD9/lcLKc0YiVIDLxUi1wpkE="},
    {"a 5-character key is padded with 11 zero bytes", "Zırhlı birlik ileri", "tanks",
     "AAECAwQFBgcICQoLDA0OD8M0qAKrHX0/D+j32d3b3yOvIVb/SXMgS4XUpHi+ti3M"},
    {"the same key with its zeros spelled out", "Zırhlı birlik ileri", std::string("tanks\0\0\0\0\0\0\0\0\0\0\0", 16),
     "AAECAwQFBgcICQoLDA0OD8M0qAKrHX0/D+j32d3b3yOvIVb/SXMgS4XUpHi+ti3M"},
    {"the empty text is the vector and one padding block", "", "anykey",
     "AAECAwQFBgcICQoLDA0ODx946tsgblL09zMT8wAxsNQ="},
};

class AESUtilsTest : public WorldFixture {
protected:
    // The hook is set by a free function and is not tied to the fixture, so left in place it would
    // hand later tests the fixed vector too.
    void BeforeWorldTeardown() override { engine::SetSecureRandomHook(nullptr); }

    // Every encryption draws the vector 00 01 .. 0f.
    static void FixVector() {
        // The hook fills in the requested bytes and returns true; returning false reports a failed
        // generator, which makes encryption throw.
        engine::SetSecureRandomHook([](size_t count, std::string& out) {
            out.clear();
            for (size_t i = 0; i < count; ++i) out.push_back(static_cast<char>(i));
            return true;
        });
    }
};

TEST_F(AESUtilsTest, DecryptsKnownTexts) {
    for (const auto& c : kKnownTexts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AESUtils::DecryptAES(c.base64, c.key), c.plain);
    }
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AESUtilsTest, EncryptsToTheVectorFollowedByTheCipherOutput) {
    FixVector();
    for (const auto& c : kKnownTexts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AESUtils::EncryptAES(c.plain, c.key), c.base64);
    }
    // 16 vector bytes plus one 16-byte block are 32, and Base64 writes 4 characters per 3 bytes,
    // rounded up: 11 * 4 = 44.
    EXPECT_EQ(std::string(kKnownTexts[4].base64).size(), 44u);
}

TEST_F(AESUtilsTest, TwoEncryptionsOfOneTextDifferAndBothDecrypt) {
    // No hook here: two fresh random vectors make the same text encrypt differently, and each
    // result carries the vector its decryption needs.
    const std::string first = AESUtils::EncryptAES("Hello, Corvane!", "secret");
    const std::string second = AESUtils::EncryptAES("Hello, Corvane!", "secret");

    EXPECT_NE(first, second);
    EXPECT_EQ(AESUtils::DecryptAES(first, "secret"), "Hello, Corvane!");
    EXPECT_EQ(AESUtils::DecryptAES(second, "secret"), "Hello, Corvane!");
}

TEST_F(AESUtilsTest, FailuresAreRaisedAndLoggedWithoutKeyOrText) {
    const std::string known = kKnownTexts[0].base64;
    // Decodes to exactly 16 bytes, so a vector is there but no block follows it.
    const std::string vectorOnly = engine::Base64Encode(std::string(16, '\x01'));
    struct Case {
        const char* why;
        std::string encryptedData;
        std::string key;
        const char* error;
        const char* logLine;  // empty: nothing logged
    };
    const Case cases[] = {
        {"empty key", known, "", "Key cannot be empty.", ""},
        {"not Base64", "Hello, Corvane!", "0123456789abcdef", "The input is not a valid padded Base64 string.",
         "Invalid Base64 string: The input is not a valid padded Base64 string."},
        {"wrong key fails the padding", known, "0123456789abcdeX", "Padding is invalid and cannot be removed.",
         "Decryption failed: Padding is invalid and cannot be removed."},
        {"shorter than the vector", "AAECAw==", "0123456789abcdef",
         "The cipher text is shorter than its 16-byte initialisation vector.",
         "Decryption failed: The cipher text is shorter than its 16-byte initialisation vector."},
        {"the vector alone", vectorOnly, "0123456789abcdef",
         "The cipher text must be one or more whole 16-byte blocks.",
         "Decryption failed: The cipher text must be one or more whole 16-byte blocks."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this, entries from earlier rows would add up and break the check for a single
        // one.
        log().Clear();
        try {
            AESUtils::DecryptAES(c.encryptedData, c.key);
            ADD_FAILURE() << "no error raised";
        } catch (const std::exception& error) {
            // Caught by the common base because the failures differ in type; the checks after the
            // loop tell two types apart.
            EXPECT_STREQ(error.what(), c.error);
        }
        if (*c.logLine == '\0') {
            EXPECT_TRUE(log().Entries().empty());
        } else {
            ASSERT_EQ(log().Entries().size(), 1u);
            EXPECT_EQ(log().Entries()[0].message, c.logLine);
            EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Error);
        }
    }
    EXPECT_THROW(AESUtils::DecryptAES("AAECAw==", ""), std::invalid_argument);
    EXPECT_THROW(AESUtils::DecryptAES(known, "0123456789abcdeX"), engine::CryptoError);
}

TEST_F(AESUtilsTest, EncryptionFailuresAreRaisedAndLogged) {
    EXPECT_THROW(AESUtils::EncryptAES("Hello", ""), std::invalid_argument);
    EXPECT_TRUE(log().Entries().empty());

    // With no vector to be had, encryption gives up: the error is logged behind a prefix and still
    // reaches the caller.
    engine::SetSecureRandomHook([](size_t, std::string&) { return false; });
    EXPECT_THROW(AESUtils::EncryptAES("Hello", "secret"), engine::CryptoError);
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"Encryption failed: The secure random generator failed."});
}

TEST_F(AESUtilsTest, NothingCatchesTampering) {
    // A wrong key that happens to leave a valid padding yields garbage without an error.
    EXPECT_EQ(AESUtils::DecryptAES(kKnownTexts[0].base64, "wrong235"),
              std::string("\x47\x14\x3e\x89\x24\x60\xad\x2b\x5b\x29\xc2\x26\x8a\x06\xc5", 15));

    // A bit flipped in the vector flips the same bit of the first plain byte.
    std::string bytes = *engine::Base64Decode(kKnownTexts[0].base64);
    // CBC XORs the first decrypted block with the vector: 'H' is 0x48, and 0x48 ^ 0x01 = 0x49 is
    // 'I'. The padding sits in the last byte, which this leaves alone, so unpadding succeeds.
    bytes[0] ^= 0x01;
    EXPECT_EQ(AESUtils::DecryptAES(engine::Base64Encode(bytes), kKnownTexts[0].key), "Iello, Corvane!");
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AESUtilsTest, ByteFormsUseTheKeyUnchanged) {
    FixVector();
    // Published AES-128 CBC vector (first block), then the PKCS#7 padding block.
    const auto key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const auto expected =
        Hex("000102030405060708090a0b0c0d0e0f"
            "7649abac8119b246cee98e9b12e9197d"
            "8964e0b149c10b7b682e6e39aaeb731c");

    // A plain text of exactly one block gains a full block of padding, so the result is 16 + 16 +
    // 16 = 48 bytes.
    EXPECT_EQ(AESUtils::EncryptAES(plain, key), expected);
    EXPECT_EQ(AESUtils::DecryptAES(expected, key), plain);

    // The two longer AES key sizes, checked by round trip; the known vector above covers 16 bytes.
    for (size_t size : {24u, 32u}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> longKey(size, 0x5a);
        EXPECT_EQ(AESUtils::DecryptAES(AESUtils::EncryptAES(plain, longKey), longKey), plain);
    }
    try {
        // The text form cuts a 20-character key to 16, as the first known text shows; the byte
        // form rejects the length.
        AESUtils::EncryptAES(plain, std::vector<uint8_t>(20, 0x5a));
        ADD_FAILURE() << "a 20-byte key was accepted";
    } catch (const engine::CryptoError& error) {
        EXPECT_STREQ(error.what(), "The key must be 16, 24 or 32 bytes long.");
    }
    // Unlike the text form, the byte form raised its CryptoError without logging it.
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
