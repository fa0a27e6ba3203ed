// The ciphers of the save: AES-256 in ECB mode, as Base64. With no initialisation vector one name always gives the same
// text, which is how a stored entry is found again. This deters editing by hand; it keeps no secret from the player.
#pragma once

#include "framework/namespaces.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brantle::Common {

/// A stored text that can't be deciphered or understood.
class DecryptionError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Which identifier the key is made from.
enum class CipherKey { User, Application };

/// A number is enciphered as the Base64 text of its four bytes, lowest first. Deciphering throws DecryptionError.
template <CipherKey Key>
class Encryption {
public:
    static std::string EncryptString(std::string_view text);
    static std::string EncryptInt(int value);
    static std::string EncryptFloat(float value);

    static std::string DecryptString(std::string_view text);
    static int DecryptInt(std::string_view text);
    static float DecryptFloat(std::string_view text);
};

using UserEncryption = Encryption<CipherKey::User>;
using ApplicationEncryption = Encryption<CipherKey::Application>;

/// The plain preference that holds the user's identifier. It is random, made once, and travels with the save.
inline constexpr std::string_view UserIdentifierKey = "user_identifier";

} // namespace Brantle::Common
