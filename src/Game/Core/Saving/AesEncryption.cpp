/*
 * Turns the bytes of a save into Base64 text and back, through AES-128 in CBC mode. Encrypt fills
 * up to whole blocks with zeros, runs the cipher in place and encodes; Decrypt takes the same
 * steps backwards. Both share one Cipher, whose key is derived from the settings when it is built.
 * Malformed text gives an empty optional, while a failing OpenSSL call throws.
 */
#include "Game/Core/Saving/AesEncryption.h"

#include "Engine/Core/Statics.h"
#include "Engine/Storage/Resources.h"

#include <openssl/evp.h>

#include <array>
#include <climits>

namespace Game::Core::Saving::AesEncryption {

namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t KeySize = 16;
// Part of the format, like the password and the salt: another count derives another key, and
// existing saves could no longer be read.
constexpr int Iterations = 1000;

struct CipherSettings {
    std::string Password;
    std::string SaltKey;
    std::string VIKey;

    void Validate() const {
        // CBC takes exactly one block here, and OpenSSL gets a bare pointer without a length, so a
        // shorter text would be read past its end.
        if (VIKey.size() != BlockSize) {
            throw Engine::Error("VIKey must be {} characters long", BlockSize);
        }
    }
};
BOOST_DESCRIBE_STRUCT(CipherSettings, (), (Password, SaltKey, VIKey))

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Check(bool isSuccess) {
    if (!isSuccess) {
        throw Engine::Error("OpenSSL cannot run the save cipher; check its installation");
    }
}

// The order matters: the value is passed to EVP_CipherInit_ex, where 0 decrypts and 1 encrypts.
enum class Direction { Decrypt, Encrypt };

/// One for the run: deriving the key costs more than all the rest of a save.
class Cipher {
public:
    Cipher() : _settings(Engine::Resources::Current().Setting<CipherSettings>("SaveCipher")) {
        Check(PKCS5_PBKDF2_HMAC_SHA1(_settings.Password.data(), Length(_settings.Password), Bytes(_settings.SaltKey),
                                     Length(_settings.SaltKey), Iterations, KeySize, _key.data()) == 1);
    }

    /// In place, on whole blocks.
    void Run(Direction direction, std::string& blocks) const {
        const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
        int written = 0;
        // The chain stops at the first failure, so a null context is never used. With padding off
        // and whole blocks as input, the update writes everything out, and no final call is
        // needed.
        Check(context != nullptr &&
              EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, _key.data(), Bytes(_settings.VIKey),
                                static_cast<int>(direction)) == 1 &&
              EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
              EVP_CipherUpdate(context.get(), Buffer(blocks), &written, Bytes(blocks), Length(blocks)) == 1);
    }

private:
    CipherSettings _settings;
    std::array<unsigned char, KeySize> _key{};
};

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 16 bytes give 24. The zero that EVP_EncodeBlock
    // adds at the end falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes));
    return text;
}

/// White space is skipped: tools wrap lines, and editors add one at the end.
std::optional<std::string> FromBase64(std::string_view base64) {
    std::string text(base64);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t fill = text.ends_with("==") ? 2 : (text.ends_with('=') ? 1 : 0);
    // The fill may stand only at the end: "QQ==" passes, but "Q===" has a sign before the last two
    // and is refused. Without any sign, find returns npos, which is never the smaller.
    if (text.size() % 4 != 0 || text.size() > INT_MAX || text.find('=') < text.size() - fill) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(text), Length(text)) != Length(bytes)) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the fill as zero bytes: "QQ==" decodes to three bytes, of which one
    // is kept.
    bytes.resize(bytes.size() - fill);
    return bytes;
}

} // namespace

std::string Encrypt(std::string_view bytes) {
    std::string blocks(bytes);
    // Rounds up to whole blocks: 20 bytes become 32, and 16 stay 16.
    blocks.resize((bytes.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
    Engine::Static<Cipher>().Run(Direction::Encrypt, blocks);
    return ToBase64(blocks);
}

std::optional<std::string> Decrypt(std::string_view base64) {
    // Fetched before the text is looked at, so a cipher that cannot be set up is an Error even
    // when the text is malformed.
    const Cipher& cipher = Engine::Static<Cipher>();
    std::optional<std::string> blocks = FromBase64(base64);
    if (!blocks || blocks->size() % BlockSize != 0) {
        return std::nullopt;
    }
    cipher.Run(Direction::Decrypt, *blocks);
    // Takes off the zeros that Encrypt added. No length is stored, so the bytes given to Encrypt
    // must not end in a zero of their own. If all are zero, npos + 1 wraps to 0 and the result is
    // empty.
    blocks->erase(blocks->find_last_not_of('\0') + 1);
    return blocks;
}

} // namespace Game::Core::Saving::AesEncryption
