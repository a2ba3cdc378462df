/*
 * Wraps OpenSSL's MD5, AES in CFB mode and RSA with OAEP padding behind functions on byte strings.
 * A sealed AES package is the vector followed by the ciphertext, so `Open` needs only the key
 * besides. A key pair is kept as PEM text encrypted under its passphrase, and is parsed again for
 * each RSA call. `Require` turns a failed step into an exception, and `Own` ties each OpenSSL
 * object to its release function, so that it is freed on that way out too.
 */
#include "platform/crypto/cipher.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>

#include "platform/crypto/openssl_bytes.h"

namespace drophop {
namespace {

constexpr unsigned RsaBits = 2048;

void Require(bool succeeded, const char* step) {
  if (succeeded) return;
  ERR_clear_error();  // left queued, it would confuse the next TLS call
  throw std::runtime_error(fmt::format("cannot {}", step));
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* made, Free free, const char* step) {
  Require(made != nullptr, step);
  return {made, free};
}

const EVP_CIPHER* AesForKey(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: throw std::runtime_error(fmt::format("an AES key has 16, 24 or 32 bytes, not {}", key.size()));
  }
}

// CFB turns the block cipher into a stream, so the output is as long as the input and no final
// step is needed. `iv` must hold 16 bytes, because OpenSSL takes only a pointer to it; both
// callers see to that.
std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free, "start AES");
  std::string output(input.size(), '\0');
  int written = 0;
  Require(EVP_CipherInit_ex(context.get(), AesForKey(key), nullptr, BytesIn(key), BytesIn(iv), encrypt) == 1 &&
              EVP_CipherUpdate(context.get(), BytesOut(output), &written, BytesIn(input),
                               static_cast<int>(input.size())) == 1,
          "run AES");
  return output;
}

// `start` and `run` must be both for encryption or both for decryption.
std::string RunRsa(const RsaKeyPair& pair, std::string_view input, decltype(EVP_PKEY_encrypt_init) start,
                   decltype(EVP_PKEY_encrypt) run) {
  const auto text = Own(BIO_new_mem_buf(pair.stored.data(), static_cast<int>(pair.stored.size())), BIO_free, "read");
  // A copy, as OpenSSL wants a mutable pointer; without a callback it reads this as a
  // NUL-terminated passphrase.
  std::string passphrase = pair.passphrase;
  const auto key = Own(PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, passphrase.data()), EVP_PKEY_free,
                       "open the stored key pair");
  const auto context = Own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free, "start RSA");
  // Room for the largest result, 256 bytes for a 2048-bit key. `run` then reports the real length,
  // which is shorter after decryption.
  std::string output(static_cast<size_t>(EVP_PKEY_get_size(key.get())), '\0');
  size_t size = output.size();
  Require(start(context.get()) == 1 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
              run(context.get(), BytesOut(output), &size, BytesIn(input), input.size()) == 1,
          "run RSA on this message");
  output.resize(size);
  return output;
}

}  // namespace

// Gives 16 raw bytes, not hexadecimal text.
std::string Md5(std::string_view bytes) {
  std::string digest(MD5_DIGEST_LENGTH, '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), BytesOut(digest), nullptr, EVP_md5(), nullptr) == 1, "run MD5");
  return digest;
}

std::string AesCfb::Seal(std::string_view content, std::string_view key, std::string_view iv) {
  if (iv.size() != BlockSize) throw std::runtime_error(fmt::format("an AES vector has 16 bytes, not {}", iv.size()));
  std::string filled(content);
  // Pads with zero bytes to whole blocks: 20 bytes become 32, while 16 stay 16. The original
  // length is not stored, so `Open` returns the padding too.
  filled.resize((content.size() + BlockSize - 1) / BlockSize * BlockSize);
  return std::string(iv) + RunAes(filled, key, iv, true);
}

std::string AesCfb::Open(std::string_view sealed, std::string_view key) {
  // A vector alone passes this check and stands for empty content.
  if (sealed.empty() || sealed.size() % BlockSize != 0) {
    throw std::runtime_error(fmt::format("a package of {} bytes is not a vector and whole blocks", sealed.size()));
  }
  return RunAes(sealed.substr(BlockSize), key, sealed.substr(0, BlockSize), false);
}

RsaKeyPair RsaKeyPair::Generate(std::string passphrase) {
  const auto key = Own(EVP_RSA_gen(RsaBits), EVP_PKEY_free, "make a key pair");
  const auto text = Own(BIO_new(BIO_s_mem()), BIO_free, "store the key pair");
  Require(PEM_write_bio_PKCS8PrivateKey(text.get(), key.get(), EVP_aes_256_cbc(), passphrase.data(),
                                        static_cast<int>(passphrase.size()), nullptr, nullptr) == 1,
          "store the key pair");
  char* data = nullptr;
  const auto size = static_cast<size_t>(BIO_get_mem_data(text.get(), &data));
  // Copies the characters out, as `data` points into the buffer that `text` frees on return.
  return {std::string(data, size), std::move(passphrase)};
}

std::string RsaKeyPair::Encrypt(std::string_view bytes) const {
  return RunRsa(*this, bytes, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::string RsaKeyPair::Decrypt(std::string_view bytes) const {
  return RunRsa(*this, bytes, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

}  // namespace drophop
