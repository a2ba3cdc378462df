/*
 * Turns one line of text into an action on the driver and answers with one line of JSON.
 * RunCommand takes the first word, finds its handler in Commands and passes it a Call, from whose
 * arguments the handler reads the rest of the words in order. Handlers add their results to an
 * answer that starts out as ok, and report a problem by throwing, which RunCommand turns into an
 * error answer. A FatalError goes on to the caller instead.
 */
#include "drive/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/resources.h"

namespace drophop {
namespace {

// About three hundred years, in seconds.
constexpr double LargestNumber = 1e10;

// The words after a command's name.
class Arguments {
 public:
  // The text is viewed and not copied, so the line must outlive this object. A carriage return
  // left by a Windows line ending is cut off.
  explicit Arguments(std::string_view line) : rest(line) {
    while (rest.ends_with('\r')) rest.remove_suffix(1);
  }

  // A word with blanks goes in double quotes.
  std::string Word() {
    SkipBlanks();
    if (rest.empty()) throw std::runtime_error("an argument is missing");
    const bool isQuoted = rest.front() == '"';
    if (isQuoted) rest.remove_prefix(1);
    // A quote that is not closed takes in the rest of the line, and there is no way to escape a
    // quote within a word.
    const size_t end = std::min(rest.find_first_of(isQuoted ? "\"" : " \t"), rest.size());
    std::string word(rest.substr(0, end));
    // The closing quote or the one blank after the word is dropped too: from "a b" 3 the word is a
    // b, and a blank and the 3 remain.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return word;
  }

  // Blanks are kept, apart from the one that ended the word before, so text to type can begin with
  // spaces. Afterwards nothing is left.
  std::string Rest() { return std::string(std::exchange(rest, {})); }

  double Number() {
    const std::string word = Word();
    double number = 0;
    const char* end = word.data() + word.size();
    // from_chars does not accept a leading plus, so it is stepped over.
    const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // A stop before the end rejects words such as 12s. The comparison is written as a negation so
    // that it turns away NaN as well, for which every ordering is false.
    if (stop != end || error != std::errc() || !(std::abs(number) <= LargestNumber)) {
      throw std::runtime_error(fmt::format("{} is not a usable number", word));
    }
    return number;
  }

  double Duration() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("a duration cannot be negative");
    return seconds;
  }

  Vec2 Point() {
    const double x = Number();
    return {x, Number()};
  }

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string word = Word();
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      names += fmt::format("{}{}", names.empty() ? "" : "|", name);
    }
    // The names collected on the way make the message, such as: expected on|off, not maybe.
    throw std::runtime_error(fmt::format("expected {}, not {}", names, word));
  }

  bool Switch() { return OneOf<bool>({{"on", true}, {"off", false}}); }

  // The first character decides between a point and a name. A name that begins with a digit can
  // still be given in quotes, as the quote then comes first.
  bool StartsWithNumber() {
    SkipBlanks();
    return rest.find_first_of("-0123456789") == 0;
  }

 private:
  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size())); }

  std::string_view rest;
};

PrefEntry& SavedEntry(Driver& driver, Arguments& arguments) {
  const auto space = arguments.OneOf<PrefSpace>({{"player", PrefSpace::Player}, {"plain", PrefSpace::Plain}});
  return driver.device.prefs.Entry(space, arguments.Word());
}

// Lists and maps are stored as their text, as the game stores them.
PrefValue ToSaved(const Json& value) {
  if (value.is_null()) return {};
  // Booleans become 1 or 0. Integers must be tested before numbers in general, because is_number
  // holds for them too and they would be stored as doubles.
  if (value.is_boolean()) return int64_t{value.get<bool>()};
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Text stays text: a list that was set as [1,2] comes back as the string "[1,2]".
Json FromSaved(const PrefValue& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::monostate>) {
          return Json();
        } else {
          return Json(held);
        }
      },
      value);
}

// What a command works with.
struct Call {
  Driver& driver;
  Arguments arguments;
  Json answer{{"ok", true}};
};

void Tap(Call& call) {
  Arguments& arguments = call.arguments;
  call.answer["hit"] =
      arguments.StartsWithNumber() ? call.driver.Tap(arguments.Point()) : call.driver.Tap(arguments.Word());
}

void Drag(Call& call) {
  // Each point is read in its own statement, since the order in which function arguments are
  // evaluated is not fixed.
  const Vec2 from = call.arguments.Point();
  const Vec2 to = call.arguments.Point();
  call.driver.Drag(from, to, call.arguments.Duration());
}

void PressKey(Call& call) {
  std::string name = call.arguments.Word();
  for (size_t i = 0; i < name.size(); ++i) {
    const auto letter = static_cast<unsigned char>(name[i]);
    // Any spelling works: ESCAPE becomes Escape, and enter becomes Enter, which is then passed on
    // as Return.
    name[i] = static_cast<char>(i == 0 ? std::toupper(letter) : std::tolower(letter));
  }
  call.driver.PressKey(name == "Enter" ? "Return" : name);
}

void List(Call& call) {
  // The names are indexed by the kind's number, so their order must follow that of the enumerators
  // in ScreenItem::Kind.
  constexpr const char* KindNames[] = {"button", "field", "surface", "text"};
  // The array is created before the loop, so an empty screen answers with an empty list and not
  // without one.
  Json& items = call.answer["items"] = Json::array();
  for (const ScreenItem& item : call.driver.Screen().Items()) {
    items.push_back({{"name", item.name},
                     {"kind", KindNames[static_cast<int>(item.kind)]},
                     {"text", item.text},
                     {"x", std::lround(item.at.x)},
                     {"y", std::lround(item.at.y)}});
  }
}

void Set(Call& call) {
  PrefEntry& entry = SavedEntry(call.driver, call.arguments);
  // What follows the key is parsed as JSON, so text needs its quotes. Malformed input throws
  // before Set is reached, and the stored value stays as it was.
  call.driver.device.prefs.Set(entry, ToSaved(Json::parse(call.arguments.Rest())));
  call.driver.device.Save();
}

void SetAdverts(Call& call) {
  using enum AdvertMode;
  call.driver.device.advertMode =
      call.arguments.OneOf<AdvertMode>({{"fill", Fill}, {"empty", Empty}, {"fail", Fail}, {"skip", Skip}});
}

const std::map<std::string, void (*)(Call&)> Commands{
    {"launch", [](Call& call) { call.driver.Launch(); }},
    {"quit", [](Call& call) { call.driver.Quit(); }},
    {"wait", [](Call& call) { call.driver.Wait(call.arguments.Duration()); }},
    {"tap", Tap},
    {"drag", Drag},
    {"type", [](Call& call) { call.driver.Type(call.arguments.Rest()); }},
    {"key", PressKey},
    {"ls", List},
    {"get", [](Call& call) { call.answer["value"] = FromSaved(SavedEntry(call.driver, call.arguments).value); }},
    {"set", Set},
    {"focus", [](Call& call) { call.driver.SetFocus(call.arguments.Switch()); }},
    {"clock", [](Call& call) { call.driver.device.clock.Move(call.arguments.Number()); }},
    {"network", [](Call& call) { call.driver.device.network.SetReachable(call.arguments.Switch()); }},
    {"adverts", SetAdverts},
    {"shot", [](Call& call) { call.driver.SaveShot(call.arguments.Rest()); }},
    {"monkey", [](Call& call) { call.driver.Monkey(call.arguments.Duration()); }},
};

// The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced, as
// dump would otherwise throw, even while an error is being reported.
std::string Line(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  try {
    Call call{driver, Arguments(line)};
    // An empty line fails here with a missing argument and gets an error answer like any other
    // mistake.
    const std::string name = call.arguments.Word();
    const auto command = Commands.find(name);
    if (command == Commands.end()) return ErrorAnswer("unknown command " + name);
    command->second(call);
    return Line(call.answer);
  } catch (const FatalError&) {
    // This handler stands before the general one, so that a fatal error ends the command without
    // an answer.
    throw;
  } catch (const std::exception& error) {
    return ErrorAnswer(error.what());
  }
}

std::string ErrorAnswer(std::string_view error) { return Line({{"ok", false}, {"error", error}}); }

}  // namespace drophop
