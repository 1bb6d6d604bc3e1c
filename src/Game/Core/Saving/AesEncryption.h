#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the local save files: AES-128-CBC, the last block filled with zeros, as Base64. The key is derived
/// from the setting "SaveCipher" (PBKDF2-HMAC-SHA1, 1000 rounds); a setting that is unusable is an Engine::Error.
/// It keeps a save from being edited by accident, and is no secret from anyone who has the game.
namespace Game::Core::Saving::AesEncryption {

std::string Encrypt(std::string_view bytes);

/// Nothing for a text that is not Base64 of whole blocks. Zeros at the end of the result are dropped.
std::optional<std::string> Decrypt(std::string_view base64);

} // namespace Game::Core::Saving::AesEncryption
