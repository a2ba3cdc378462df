#pragma once

#include <string>
#include <string_view>

// Bytes travel in strings here. Every failure throws `std::runtime_error`, whose text holds no key.
namespace drophop {

// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

// AES in CFB mode with 128-bit feedback, under a key of 16, 24 or 32 bytes. A sealed message is the vector followed
// by the cipher text of the content, which is filled up to whole blocks with zeros.
struct AesCfb {
  static constexpr size_t BlockSize = 16;

  static std::string Seal(std::string_view content, std::string_view key, std::string_view iv);
  // The zeros of the fill stay at the end.
  static std::string Open(std::string_view sealed, std::string_view key);
};

// A 2048-bit RSA key pair in its stored form: a text that is enciphered under a passphrase.
struct RsaKeyPair {
  std::string stored, passphrase;

  static RsaKeyPair Generate(std::string passphrase);
  // OAEP; a message has at most 214 bytes.
  std::string Encrypt(std::string_view bytes) const;
  std::string Decrypt(std::string_view bytes) const;
};

}  // namespace drophop
