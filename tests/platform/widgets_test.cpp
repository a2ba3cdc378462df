/*
 * Launches the game with a hand-made page in place of its usual scene and works it as a player
 * would, with taps, drags, keys and the wheel. Build keeps handles to the widgets, so a test can
 * switch one directly and then see through the driver how input or drawing changes. Results are
 * read from widget state, from the shared click counter, from the name of the object a tap hit or
 * from pixels of a drawn frame.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "platform/kit/kit.h"
#include "platform/kit/sparkle.h"
#include "platform/render/camera.h"
#include "platform/render/paint_mask.h"
#include "platform/ui/display.h"
#include "platform/ui/input.h"
#include "support/game.h"

namespace drophop {
namespace {

// A page with one of every widget. Set DROPHOP_GALLERY to a file name to get a picture of it.
class Widgets : public Game {
 protected:
  void SetUp() override {
    driver->Launch([this] { Build(); });
  }

  void Build() {
    Object& page = kit::Page(kit::Layer("canvas", 1), "page", {.title = "Widgets", .size = {980, 1640}});
    page.SetActive(true);
    group = page.Require<CanvasGroup>();
    kit::CloseButton(page, "btnClose", {468, 798});
    button = kit::Button(page, "btnGo", {.label = "REDEEM", .at = {-220, 640}, .icon = Sprite::Symbol("🎁")});
    // btnGo and btnRow add to the same counter, so a count of 0 proves that neither was clicked.
    button->onClick.Add(&page, [this] { ++clicks; });
    kit::Button(page, "btnVideo", {"Watch", {240, 640}, {400, 124}, kit::tone::Orange, Sprite("ui/video")});
    kit::Label(page, "label",
               {.text = "AVATAR 128,450 <color=#FFDC64>$16.66</color> 提现", .at = {0, 510}, .size = 56});
    kit::ProgressBar(page, "bar", {-150, 410}, {560, 60}).fillAmount = 0.6f;
    toggle = kit::Toggle(page, "toggle", "Toggle", {210, 410});
    field = kit::InputField(page, "field", "E-mail", {0, 300}, {600, 96});
    field->characterLimit = 40;

    kit::Plate(page, "well", {0, 40}, {860, 360}, kit::WellStyle());
    list = kit::ScrollView(page, "list", {0, 40}, {820, 330});
    // Content of 900 in a view 330 high leaves 570 to scroll.
    list->content->size.y = 900;
    const std::string words =
        "Drop balls through pegs and paying blocks, and watch the quick jumping prizes fly. 你好，世界。";
    kit::Paragraph(*list->content, "words", {.text = words, .at = {0, 370}, .size = 38, .room = {760, 0}});
    kit::Button(*list->content, "btnRow", {.label = "Row", .at = {0, 220}, .tone = kit::tone::Blue})
        .onClick.Add(&page, [this] { ++clicks; });

    kit::Rays(page, {-280, -340}, 380);
    kit::Symbol(page, "cherry", "🍒", {-280, -340}, 170);
    kit::Symbol(page, "grey", "💎", {0, -340}, 170).grey = true;
    Image& pie = kit::Plate(page, "pie", {280, -340}, {170, 170}, {.tone = kit::tone::Pink, .radius = kit::Pill});
    pie.fill = Image::Fill::Radial;
    pie.fillAmount = 0.7f;
    kit::Plate(page, "prize", {-220, -620}, {360, 220}, {.tone = kit::tone::Green});
    // The grey foil has the same place and size as the green prize plate and is added after it, so
    // it hides the plate until its mask is painted. The mask has half the foil's size in both
    // directions.
    foil = page.AddChild("foil", {-220, -620}, {360, 220}).Add<MaskedImage>();
    foil->sprite = kit::PlateSprite({360, 220}, {.tone = kit::tone::Grey});
    foil->mask.Reset({180, 110});
    kit::Label(page, "turned", {.text = "x2", .at = {140, -620}, .size = 110}).object.rotation = 15;
    kit::Spinner(page, "spinner", {340, -620}).object.SetActive(true);
    sparks = kit::Particles(page, "sparks", {140, -620}, kit::StarBurst(260));
  }

  // Draws a new frame per call, so a change made just before is already in the pixel.
  Color ColorOf(std::string_view name) { return driver->Draw().PixelAt(driver->Locate(name).at); }

  int clicks = 0;
  Handle<CanvasGroup> group;
  Handle<Button> button;
  Handle<Toggle> toggle;
  Handle<InputField> field;
  Handle<ScrollView> list;
  Handle<MaskedImage> foil;
  Handle<ParticleSystem> sparks;
};

TEST_F(Widgets, AClickNeedsAPressAndAReleaseOnAButtonThatTakesInput) {
  const Vec2 at = driver->Locate("btnGo").at;
  // The press lands on the button but the release comes 100 lower, which must not count as a
  // click.
  driver->Drag(at, at + Vec2{0, 100}, 0.1);
  button->interactable = false;
  driver->Tap(at);
  // Each switch is put back before the next is tried, so that a single cause has to stop the
  // click.
  button->interactable = true;
  group->interactable = false;
  driver->Tap(at);
  group->interactable = true;
  group->blocksRaycasts = false;
  // With blocksRaycasts off the pointer passes through the whole page, so the tap reports no
  // object at all.
  EXPECT_EQ(driver->Tap(at), "");
  EXPECT_EQ(clicks, 0);

  group->blocksRaycasts = true;
  Tap("page/btnGo");
  Tap("toggle");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->IsOn());
}

TEST_F(Widgets, ThePointerHitsWhatItPointsAtInEveryShapeOfWindow) {
  struct Case {
    PixelSize window;
    Vec2 canvas, button;
  };
  // The button sits 220 left of the centre and 640 above it. On a 1080 by 2400 canvas that is
  // (320, 560), and a window of half that size puts it at (160, 280). The last two windows do not
  // fit their canvas: 1920 shows a 1440 canvas at half size, 720 wide, so a margin of 600 is added
  // to 250.
  for (const Case& shape : {Case{{1080, 1920}, {1080, 1920}, {320, 320}},
                            {{540, 1200}, {1080, 2400}, {160, 280}},
                            {{720, 960}, {1440, 1920}, {250, 160}},
                            {{1920, 960}, {1440, 1920}, {850, 160}},
                            {{640, 960}, {1080, 1920}, {210, 160}}}) {
    Display::Resize(shape.window);
    EXPECT_EQ(Display::CanvasSize(), shape.canvas);
    EXPECT_EQ(driver->Tap(shape.button), "canvas/page/btnGo");
  }
  EXPECT_EQ(clicks, 5);
}

TEST_F(Widgets, AFieldEditsByCharactersAndStopsAtItsLimit) {
  // Nothing has the focus yet, so these letters must not turn up in the field later.
  driver->Type("ignored");
  Tap("field");
  driver->Type("a你\nc");
  // The line break was dropped, leaving three characters. Left moves before the c, and Backspace
  // must remove the whole 你, which takes three bytes in UTF-8.
  for (const char* key : {"Left", "Backspace"}) driver->PressKey(key);
  driver->Type("b");
  EXPECT_EQ(field->GetText(), "abc");
  driver->Type(std::string(100'000, 'x'));
  // Three of the 40 characters are in use, so 37 of the new ones fit. They go in at the caret,
  // between b and c.
  EXPECT_EQ(field->GetText(), "ab" + std::string(37, 'x') + "c");
  Tap("btnGo");
  // The tap on the button took the focus away, so this key must not shorten the text.
  driver->PressKey("Backspace");
  EXPECT_EQ(field->GetText().size(), 40u);
}

TEST_F(Widgets, DraggingAListFromAButtonScrollsItAndClicksNothing) {
  const Vec2 row = driver->Locate("btnRow").at;
  driver->Drag(row, row - Vec2{0, 400}, 0.3);
  Wait(1);
  EXPECT_EQ(clicks, 0);
  // The offset stops at content height less view height, however far the drag and its momentum
  // would go.
  EXPECT_FLOAT_EQ(list->Offset(), 900 - 330);
  EXPECT_FALSE(Sees("btnRow"));

  // The wheel event carries no position, so the pointer is first moved over the list.
  Input::Queue({.kind = InputEvent::Kind::Move, .position = row});
  Input::Queue({.kind = InputEvent::Kind::Wheel, .notches = 9});
  Wait(1);
  Tap("btnRow");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TextWrapsInsideItsRoom) {
  Text& words = list->content->Find("words")->Require<Text>();
  // The long run of W has no space to break at and must be split inside the word. The list holds a
  // copy of the original words, so the first pass can overwrite them.
  for (const std::string& text : {std::string(300, 'W'), words.text}) {
    words.text = text;
    EXPECT_LE(words.PreferredSize().x, 760);
    EXPECT_GT(words.PreferredSize().y, 2 * words.style.size);
  }
  words.text = "<color=red>a</color>";
  const float tagged = words.PreferredSize().x;
  words.style.richText = false;
  // Without rich text the tags are drawn as letters, 20 characters instead of one.
  EXPECT_GT(words.PreferredSize().x, 10 * tagged);
}

TEST_F(Widgets, PaintingTheMaskUncoversWhatLiesBelow) {
  EXPECT_LT(ColorOf("foil").g - ColorOf("foil").r, 0.1f);
  // The stamp goes to the middle of the foil, the same spot that ColorOf reads, so the green below
  // takes over from the grey.
  foil->mask.Stamp({0.5f, 0.5f}, 30);
  EXPECT_GT(ColorOf("foil").g - ColorOf("foil").r, 0.3f);

  // Without the variable getenv gives null and no picture is made. Otherwise the page is first
  // brought to life, with the toggle switched, text typed and sparks in flight.
  if (const char* file = std::getenv("DROPHOP_GALLERY")) {
    Tap("toggle");
    Tap("field");
    driver->Type("player@example.com");
    sparks->Play();
    Wait(0.25);
    driver->Draw().SavePng(file);
  }
}

TEST_F(Widgets, TheDriverAnswersEveryLineAndGoesOnAfterAnError) {
  const auto run = [this](std::string_view line) { return Json::parse(RunCommand(*driver, line)); };
  // One driver takes these lines in turn, so an error that upset it would show in the commands
  // that follow. In "tap list/btnGo" the button exists, but not under that parent.
  for (const char* line : {"fly", "tap btnNone", "tap list/btnGo", "wait", "wait -1", "wait nan", "drag 1 2", "launch",
                           "get nowhere Coin", "set plain a {", "adverts some", "shot /no/such/folder.png"}) {
    EXPECT_EQ(run(line)["ok"], false) << line;
  }
  // A path may leave out levels in between; the answer names the full one.
  EXPECT_EQ(run("tap canvas/btnGo")["hit"], "canvas/page/btnGo");
  EXPECT_THAT(run("ls").dump(), testing::HasSubstr(R"("text":"REDEEM","x":160,"y":160)"));
  // Quotes hold a key or value with spaces together as one word, and the value comes back without
  // them.
  EXPECT_EQ(run(R"(set plain "&& PMY %" "a b")")["ok"], true);
  EXPECT_EQ(run(R"(get plain "&& PMY %")")["value"], "a b");
  EXPECT_EQ(run("get player Missing")["value"], nullptr);
}

}  // namespace
}  // namespace drophop
