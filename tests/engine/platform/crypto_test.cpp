/*
 * Checks the Base64, HMAC, random and AES-CBC functions against known results and against input
 * they must refuse. Binary values are written as hex or Base64 text, with Unhex turning the hex
 * into bytes. Bad Base64 gives nullopt, a failed random request gives false, and bad AES input
 * throws CryptoError. The random hook is static state shared by the process, so the test that sets
 * it also resets it.
 */
#include "engine/platform/crypto.h"

#include "engine/core/static_state.h"
#include "engine/platform/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns each pair of hex digits into one byte, so "0a1b" gives 0x0a and 0x1b. A last digit without
// a partner is dropped, and a pair that does not start with a hex digit makes stoi throw.
std::string Unhex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Base64Test, EncodesAndDecodesStandardPaddedText) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // The first five cases cover the padding lengths. The last has the bytes fb ff 00, whose four
    // groups of six bits are 62, 63, 60 and 0, so it reaches both '+' and '/' and ends in a zero
    // byte.
    const Case cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xfb\xff\x00", 3), "+/8A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(engine::Base64Decode(c.text), c.bytes);
    }
    // Refused in turn: missing padding, too little padding, too much padding, a line break,
    // padding in the middle, and a character of the URL alphabet.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm=v", "Zm9-"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(engine::Base64Decode(bad), std::nullopt);
    }
}

TEST(CryptoTest, HmacSha256MatchesTheStandardVector) {
    // RFC 4231, test case 2.
    const std::string digest = engine::HmacSha256("Jefe", "what do ya want for nothing?");

    EXPECT_EQ(engine::Base64Encode(digest), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST(CryptoTest, SecureRandomBytesAreFreshEachTime) {
    std::string first;
    std::string second;
    ASSERT_TRUE(engine::SecureRandomBytes(32, first));
    ASSERT_TRUE(engine::SecureRandomBytes(32, second));

    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);
}

TEST(CryptoTest, SecureRandomHookStandsInUntilReset) {
    engine::SetSecureRandomHook([](size_t count, std::string& out) {
        out.assign(count, 'x');
        return true;
    });
    std::string bytes;
    ASSERT_TRUE(engine::SecureRandomBytes(4, bytes));
    EXPECT_EQ(bytes, "xxxx");

    engine::SetSecureRandomHook([](size_t, std::string& out) {
        out = "short";
        return true;
    });
    EXPECT_FALSE(engine::SecureRandomBytes(16, bytes));  // a hook that delivers the wrong count fails
    // The hook's five bytes are cleared too, so a caller that ignores the result does not go on
    // with a short value.
    EXPECT_EQ(bytes, "");

    // Resetting the static state removes the hook, and the real source answers again.
    engine::StaticState::ResetAll();
    ASSERT_TRUE(engine::SecureRandomBytes(32, bytes));
    EXPECT_NE(bytes, std::string(32, 'x'));
    // A buffer of zeros would mean that it was sized but not filled.
    EXPECT_NE(bytes, std::string(32, '\0'));
}

TEST(CryptoTest, AesCbcMatchesThePublishedVectors) {
    // NIST SP 800-38A, CBC examples, first block; then the PKCS#7 padding block, from the OpenSSL
    // command line.
    struct Case {
        const char* key;
        const char* cipher;
    };
    // The keys are 16, 24 and 32 bytes long, one for each AES key size. Each cipher text has 32
    // bytes, 16 for the plain block and 16 for the padding.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8a647f1643b94812a175a13c8fa2014b2"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd6485a5c81519cf378fa36d42b8547edc0"},
    };
    const std::string iv = Unhex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Unhex("6bc1bee22e409f96e93d7e117393172a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(engine::AesCbcEncrypt(Unhex(c.key), iv, plain), Unhex(c.cipher));
        EXPECT_EQ(engine::AesCbcDecrypt(Unhex(c.key), iv, Unhex(c.cipher)), plain);
    }
}

TEST(CryptoTest, AesCbcRefusesBadSizesAndPadding) {
    const std::string key(16, 'k');
    const std::string iv(16, 'v');
    EXPECT_THROW(engine::AesCbcEncrypt(std::string(15, 'k'), iv, "text"), engine::CryptoError);
    EXPECT_THROW(engine::AesCbcEncrypt(key, std::string(8, 'v'), "text"), engine::CryptoError);
    EXPECT_THROW(engine::AesCbcDecrypt(key, iv, ""), engine::CryptoError);
    // CBC cipher text comes in whole blocks of 16 bytes, so neither 0 nor 17 bytes can be valid.
    EXPECT_THROW(engine::AesCbcDecrypt(key, iv, std::string(17, 'c')), engine::CryptoError);
    // The first block alone decrypts to the plain text, whose last byte '!' is no valid padding length.
    const std::string cipher = engine::AesCbcEncrypt(key, iv, "sixteen bytes!!!");
    // The text fills one block exactly, and PKCS#7 then adds a full block of padding: 16 + 16 =
    // 32.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_THROW(engine::AesCbcDecrypt(key, iv, cipher.substr(0, 16)), engine::CryptoError);
}

}  // namespace
