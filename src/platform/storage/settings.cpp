/*
 * Fills the settings from JSON, first from the shipped file and then from the overriding one if it
 * exists. A SettingsFile parses its file on construction; LayOver then walks the sections and
 * assigns only the keys that are present, so the second file replaces single values and the others
 * keep what they had. Whatever is malformed ends in Fail, whose FatalError starts with the file's
 * path. Keys that LayOver does not ask for are ignored.
 */
#include "platform/storage/settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/crypto/encoding.h"
#include "platform/text/json_text.h"

namespace drophop {
namespace {

constexpr size_t IvBytes = 16;

// One settings file. Its complaints name keys and never values, which may be secrets.
class SettingsFile {
 public:
  explicit SettingsFile(std::string filePath) : path(std::move(filePath)) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) Fail("cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
      root = ParseJson(text.view());
    } catch (const std::runtime_error& error) {
      Fail(error.what());
    }
    // Looking up a section by name in anything but an object would throw the library's own
    // exception instead of this message.
    if (!root.is_object()) Fail("must hold a JSON object");
  }

  // Each Enter selects the section for the reads after it, so a read must stay below its own
  // Enter. An overriding file of {"developer": {"showLog": true}} changes that one flag.
  void LayOver(Settings& settings) {
    Enter("application");
    Read("identifier", settings.application.identifier);
    Read("productName", settings.application.productName);
    Read("version", settings.application.version);
    Read("supportEmail", settings.application.supportEmail);
    Read("storeUrl", settings.application.storeUrl);

    Enter("rewardServer");
    Read("country", settings.rewardServer.country);
    Read("foreignUrl", settings.rewardServer.foreignUrl);
    Read("chinaUrl", settings.rewardServer.chinaUrl);
    Read("releaseKey", settings.rewardServer.releaseKey);
    ReadHex("iv", settings.rewardServer.iv, IvBytes);
    Read("caFile", settings.rewardServer.caFile);

    Enter("keys");
    Read("adverts", settings.keys.adverts);
    Read("usageAnalytics", settings.keys.usageAnalytics);
    Read("attribution", settings.keys.attribution);
    Read("storedKeyPair", settings.keys.storedKeyPair);

    Enter("developer");
    Read("cheatPanel", settings.developer.cheatPanel);
    Read("debugOverlay", settings.developer.debugOverlay);
    Read("rewardTestPanel", settings.developer.rewardTestPanel);
    Read("shortcuts", settings.developer.shortcuts);
    Read("showLog", settings.developer.showLog);
    Read("isUseLocalTime", settings.developer.isUseLocalTime);
    Read("isTestMin", settings.developer.isTestMin);
  }

 private:
  [[noreturn]] void Fail(std::string_view reason) const { throw FatalError(fmt::format("{}: {}", path, reason)); }

  // Names the key by its section, as in "developer.showLog must be true or false".
  void Require(bool isValid, const char* key, std::string_view kind) const {
    if (!isValid) Fail(fmt::format("{}.{} must be {}", sectionName, key, kind));
  }

  void Enter(const char* name) {
    sectionName = name;
    // A missing section becomes an empty object, so its reads all return early. One that is
    // present but null or a list is an error.
    section = root.value(name, Json::object());
    if (!section.is_object()) Fail(fmt::format("{} must be an object", name));
  }

  void Read(const char* key, std::string& value) const {
    // The lookup below is on a const object, where the library does not allow a missing key, so
    // this check has to come first. A key that is present but null goes on and fails the type
    // check.
    if (!section.contains(key)) return;
    Require(section[key].is_string(), key, "a text");
    value = section[key];
  }

  void Read(const char* key, bool& value) const {
    if (!section.contains(key)) return;
    Require(section[key].is_boolean(), key, "true or false");
    value = section[key];
  }

  void Read(const char* key, Country& value) const {
    if (!section.contains(key)) return;
    const Json& given = section[key];
    // Takes the name, in exactly this case, or the enum's number: 0 is China and 1 is Foreign.
    const bool isChina = given == "China" || given == Country::China;
    Require(isChina || given == "Foreign" || given == Country::Foreign, key, R"("Foreign" or "China")");
    value = isChina ? Country::China : Country::Foreign;
  }

  void ReadHex(const char* key, std::string& bytes, size_t size) const {
    if (!section.contains(key)) return;
    // A value that is not a string and one that does not decode both give nullopt, so the one
    // check below covers them and the length. Require does not return on failure, which is why the
    // dereference after it needs no test.
    const auto decoded = section[key].is_string() ? FromHex(section[key].get<std::string>()) : std::nullopt;
    Require(decoded && decoded->size() == size, key, fmt::format("{} hex digits", size * 2));
    bytes = *decoded;
  }

  std::string path;
  Json root, section;
  // A view of the literal given to Enter, kept for messages alone.
  std::string_view sectionName;
};

}  // namespace

Settings::Settings(const std::string& overridePath) {
  SettingsFile(Resources::Path("settings.json")).LayOver(*this);
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ignored;
  if (std::filesystem::exists(overridePath, ignored)) SettingsFile(overridePath).LayOver(*this);
}

}  // namespace drophop
