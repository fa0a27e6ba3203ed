/*
 * Turns strings and numbers into Base64 cipher text and back. A float passes through its int bits,
 * an int through the Base64 of its bytes, and both end in the string functions; reading undoes the
 * same layers in reverse. Both directions share `RunCipher`, which builds its key anew on each
 * call. Changing the key derivation, a layer or the byte order makes existing saves unreadable.
 */
#include "framework/prefs/encryption.h"

#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <bit>
#include <memory>

namespace Brantle::Common {
namespace {

constexpr std::string_view ApplicationIdentifier = "game.ardentia.shooter";
constexpr std::size_t KeyLength = 32;
constexpr char KeyPadding = '#';

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Read afresh each time, so that a store that was wiped gets its identifier along with its first new entry.
std::string UserIdentifier() {
    std::string identifier = Preferences::GetString(UserIdentifierKey);
    // Stored before anything is enciphered with it, since text made with an identifier that was
    // not kept could not be read again. The 20 random bytes become 40 hex digits.
    if (identifier.empty()) {
        unsigned char random[20];
        if (RAND_bytes(random, sizeof random) != 1)
            throw std::runtime_error("The system has no random numbers to make the save's identifier from");
        identifier = fmt::format("{:02x}", fmt::join(random, ""));
        Preferences::SetString(UserIdentifierKey, identifier);
    }
    return identifier;
}

// The identifier's last character never enters the key, and a short one is filled up to 32 with
// `KeyPadding`. The 21 characters of `ApplicationIdentifier` give 20 and 12 of padding; a user
// identifier of 40 gives its first 32 and needs none.
std::string KeyFrom(std::string_view identifier, std::size_t maxLength) {
    std::string key(identifier.substr(0, std::min(identifier.size() - 1, maxLength)));
    key.resize(KeyLength, KeyPadding);
    return key;
}

// The order matters: cast to int, these are the `enc` argument of `EVP_CipherInit_ex`, where 0
// deciphers and 1 enciphers.
enum class Direction { Decipher, Encipher };

std::string RunCipher(CipherKey source, Direction direction, std::string_view input) {
    const std::string key = source == CipherKey::User ? KeyFrom(UserIdentifier(), KeyLength)
                                                      : KeyFrom(ApplicationIdentifier, KeyLength - 1);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Enciphering pads to whole blocks of 16 bytes and always adds at least one byte, so 5 bytes
    // become 16 and 16 become 32. The extra block leaves room for that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    // The calls must run in this order, and `||` stops at the first that fails. The last one
    // writes behind the `body` bytes already there and, when deciphering, checks the padding,
    // which is where a wrong key usually shows.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, int(direction)) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
        throw DecryptionError("The text does not decipher with this key");
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // `EVP_EncodeBlock` also writes a closing zero, hence the 1. For 4 bytes the buffer is 9 long
    // and the text is cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The decoder counts the padding as bytes, and lets it stand anywhere.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), int(text.size()));
    // The decoder returns -1 for bad input, which is below any padding count, even 0. Padding is
    // counted from the first `=` to the end, so a stray one gives either more than 2 or a text
    // that ends in something else.
    if (length < int(padding) || padding > 2 || (padding > 0 && text.back() != '='))
        throw DecryptionError("The text is not Base64");
    // Eight characters ending in `==` decode to 6 bytes, of which 4 are real.
    bytes.resize(length - padding);
    return bytes;
}

} // namespace

template <CipherKey Key>
std::string Encryption<Key>::EncryptString(std::string_view text) {
    return ToBase64(RunCipher(Key, Direction::Encipher, text));
}

template <CipherKey Key>
std::string Encryption<Key>::EncryptInt(int value) {
    // The number 1 gives the bytes 1, 0, 0, 0 and the inner text `AQAAAA==`. The braces build the
    // string from single characters, so zero bytes are kept.
    return EncryptString(ToBase64(std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)}));
}

template <CipherKey Key>
std::string Encryption<Key>::EncryptFloat(float value) {
    // Copies the bits and does not convert the value, so every float comes back exactly. 1.0
    // travels as 1065353216.
    return EncryptInt(std::bit_cast<int>(value));
}

template <CipherKey Key>
std::string Encryption<Key>::DecryptString(std::string_view text) {
    return RunCipher(Key, Direction::Decipher, FromBase64(text));
}

template <CipherKey Key>
int Encryption<Key>::DecryptInt(std::string_view text) {
    const std::string number = FromBase64(DecryptString(text));
    if (number.size() < 4)
        throw DecryptionError("The text is too short for a number");
    // Unsigned, because a plain `char` of 0x80 or more may be negative and would set all the
    // higher bits in the `|` below.
    const unsigned char* bytes = Bytes(number);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

template <CipherKey Key>
float Encryption<Key>::DecryptFloat(std::string_view text) {
    return std::bit_cast<float>(DecryptInt(text));
}

// The members are defined only in this source file, so other files link against these two
// instances. A new `CipherKey` needs a line here, and a branch in `RunCipher`, which takes
// everything but `User` for the application's key.
template class Encryption<CipherKey::User>;
template class Encryption<CipherKey::Application>;

} // namespace Brantle::Common
