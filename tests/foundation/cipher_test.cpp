/*
 * Checks the hashing, encryption and text encoding against published values, and then the limits
 * on their input. The AES tests go through the same package format in both directions, and the RSA
 * test starts a second device on the same folder to show that the key pair comes from storage.
 */
#include <gmock/gmock.h>

#include "foundation/cipher/common_util.h"
#include "foundation/cipher/rsa.h"
#include "foundation/helpers/storage.h"
#include "platform/crypto/encoding.h"
#include "platform/device.h"
#include "support/temp_folder.h"

namespace drophop {
namespace {

// 32 bytes make an AES-256 key, and the vector has to fill one block of 16.
const std::string Key(32, 'k');
const std::string Vector(16, 'v');

// value() throws on malformed hex, so a typing error in a test vector cannot pass unnoticed.
std::string Bytes(std::string_view hex) { return FromHex(hex).value(); }

TEST(Cipher, Md5MatchesRfc1321) {
  for (const auto& [text, digest] :
       {std::pair{"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}}) {
    EXPECT_EQ(CommonUtil::Md5Sum(text), digest);
  }
}

// NIST SP 800-38A, F.3.17 and F.3.18.
TEST(Cipher, AesMatchesThePublishedCfb128Vector) {
  const std::string key = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
  const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  // The package starts with the vector, which is why AESDecrypt is given only the key.
  const std::string package = iv + Bytes("dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b");
  EXPECT_EQ(ToHex(CommonUtil::AESEncrypt(plain, key, iv)), ToHex(package));
  EXPECT_EQ(ToHex(CommonUtil::AESDecrypt(package, key)), ToHex(plain));
}

TEST(Cipher, PadsWithZerosThatStayAndRefusesWrongLengths) {
  // Text is filled up to whole blocks of 16: 20 bytes become 32, with 12 zeros. Decrypting leaves
  // them on, so a caller has to know the real length.
  for (const auto& [length, padding] : {std::pair<size_t, size_t>{0, 0}, {16, 0}, {20, 12}}) {
    const std::string text(length, 't');
    EXPECT_EQ(CommonUtil::AESDecrypt(CommonUtil::AESEncrypt(text, Key, Vector), Key),
              text + std::string(padding, '\0'));
  }
  EXPECT_THROW(CommonUtil::AESEncrypt("text", "short key", Vector), std::runtime_error);
  EXPECT_THROW(CommonUtil::AESEncrypt("text", Key, "short"), std::runtime_error);
  // 0 and 15 bytes cannot hold the vector, and 17 leave one byte, which is no whole block.
  for (size_t length : {0, 15, 17})
    EXPECT_THROW(CommonUtil::AESDecrypt(std::string(length, 'x'), Key), std::runtime_error);
}

TEST(Cipher, Base64MatchesRfc4648AndRefusesTheRest) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(std::string(text) + "\r\n"), bytes);
  }
  // In turn: a cut-off group, too much padding, a character after the padding, a second text after
  // it, and twice characters from outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg=v", "Zg==Zg==", "<html>!!", "Zm9v----"})
    EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Cipher, TheRsaKeyPairIsKeptUnderTheSettingsPassphrase) {
  const TempFolder profile;
  std::optional<Device> device(Device::Options{profile.Path()});
  const std::string secret = RSA::Encrypt("héllo 🎰");
  EXPECT_THAT(Storage::GetString("packet" + device->settings.application.identifier), testing::HasSubstr("ENCRYPTED"));
  EXPECT_THROW(RSA::Encrypt(std::string(108, 'x')), std::runtime_error);

  // emplace destroys the first device before it makes the second, so the key pair can only come
  // from the profile folder.
  device.emplace(Device::Options{profile.Path()});
  EXPECT_EQ(RSA::Decrypt(secret), "héllo 🎰");
  // With another passphrase the stored pair cannot be opened, and Decrypt must throw and not make
  // a new one.
  device->settings.keys.storedKeyPair = "another";
  EXPECT_THROW(RSA::Decrypt(secret), std::runtime_error);
}

}  // namespace
}  // namespace drophop
