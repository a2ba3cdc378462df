/*
 * Builds the five information pages and stores them in UIManager's popups. The privacy policy and
 * the terms come from tables of sections, which BuildDocument stacks into a scroll view, while
 * More, Settings and Contact Us are laid out by hand. Each page is made through InfoPopup,
 * directly or by way of ScrollingInfoPage, which wires the close button and adds the page to
 * UIManager's list of second pages. UIManager::ins must therefore be set before BuildInfoPages
 * runs.
 */
#include <span>

#include "platform/kit/sparkle.h"
#include "platform/storage/settings.h"
#include "ui/pages/contact_us_ui.h"
#include "ui/pages/more_ui.h"
#include "ui/pages/privacy_policy_ui.h"
#include "ui/pages/settings_ui.h"
#include "ui/pages/terms_of_service_ui.h"
#include "ui/scene/info_page_kit.h"
#include "ui/scene/pages_scene.h"

namespace drophop {
namespace {

// A heading and the paragraph below it. The text is only pointed to, so it must last as long as
// the table does, as string literals do.
struct Section {
  const char* heading;
  const char* body;
};

// These entries describe how the game behaves, so a change to what it stores, sends or logs has to
// be carried over into them.
constexpr Section Privacy[] = {
    {"What is stored",
     "Your balances, your progress, a few counters and a random device number are saved in the game's profile folder "
     "on this computer, normally ~/.local/share/drophop. Delete that folder and they are gone."},
    {"What is sent",
     "As shipped, nothing. The reward server, the adverts, the analytics, the login and the notifications are "
     "stand-ins inside the game. What they are told is noted in journal.jsonl in the same folder."},
    {"If you name a server",
     "If you put a reward server's address into settings.json, the game sends it the device number, play statistics "
     "and any cash-out request that you confirm."},
    {"Addresses that you type",
     "An address typed into the cash-out dialog is saved in your profile, so that the dialog can show it again. One "
     "typed into the gift-card form is not kept. Neither is written to the log or the journal."},
    {"Other players", "There are none. The ticker's cash-out lines and the list of winners are invented."},
};

// The sections appear in this order. BuildDocument takes the table as a span, which brings its
// length along, so an entry can be added without a count to update.
constexpr Section Terms[] = {
    {"Play money only",
     "The coins and dollars in this game are points. They have no value, and cannot be bought, sold or withdrawn."},
    {"No prizes",
     "This build pays no real money and issues no gift card, whatever a page, a hint or a ticker line may promise."},
    {"Not a game of fair chance",
     "The slot machine, the wheel and the scratch cards follow tables that grow less generous as your balances rise. "
     "Powerball draws follow a script."},
    {"Invented messages", "The ticker's cash-out lines and the list of winners are made up by the game."},
    {"Adverts", "Every advert is a short placeholder. Nothing is advertised, and nobody is paid for it."},
    {"No warranty", "The game is provided as it is, for fun."},
};

template <class T>
T& BuildDocument(Object& canvas, std::string_view name, std::string title, std::span<const Section> sections) {
  // A text 740 wide leaves 40 units free on either side of the 820 that the scroll view offers.
  constexpr float Width = 740, Margin = 28, HeadingHeight = 64, Gap = 44;
  T& page = kit::ScrollingInfoPage<T>(canvas, name, std::move(title));
  Object& content = *page.content->content;

  // How far below the content's top the next text begins. The first heading starts at 28 and is
  // centred at -(28 + 32) = -60. A paragraph 200 high then starts at 92 and is centred at -192,
  // and the next heading starts at 292 + 44 = 336.
  float depth = Margin;
  const auto stack = [&](Text& text, float height) {
    // Anchored to the top edge, the texts keep their places when the content gets its final height
    // after the loop.
    text.object.AnchorAt({0.5f, 1}).position.y = -depth - height / 2;
    depth += height;
  };
  for (const auto& [heading, body] : sections) {
    const kit::LabelOptions line{.room = {Width, 0}, .align = Align::Left};
    // Both copies share the width and the alignment, so headings and paragraphs line up on the
    // left.
    kit::LabelOptions top = line, words = line;
    top.text = heading;
    top.color = kit::color::Gold;
    words.text = body;
    words.size = 40;
    stack(kit::Label(content, "heading", top), HeadingHeight);
    Text& paragraph = kit::Paragraph(content, "body", words);
    // The height can be measured only now, since it depends on how the words wrap at this size and
    // width.
    stack(paragraph, paragraph.PreferredSize().y);
    depth += Gap;
  }
  // The total includes the gap after the last section, which serves as the margin at the bottom.
  // Without this height the scroll view could not know how far the text reaches.
  content.size.y = depth;
  return page;
}

// One of a column of wide buttons.
kit::ButtonOptions MenuRow(std::string label, std::string_view symbol, float y, kit::Tone tone) {
  // Rows are 136 high, and the pages set them 176 apart, for example at 240 and 64, which leaves
  // 40 between two buttons.
  return {.label = std::move(label), .at = {0, y}, .size = {660, 136}, .tone = tone, .icon = Sprite::Symbol(symbol)};
}

MoreUI& BuildMore(Object& canvas) {
  using namespace kit::tone;
  auto& page = kit::InfoPopup<MoreUI>(canvas, "moreUI", {.title = "More", .size = {860, 920}});
  // MoreUI has handles for the Redeem and Powerball buttons only, so the other two are just wired
  // to their handlers.
  page.btnRedeem = kit::Button(page, "btnRedeem", MenuRow("Redeem", "🎁", 240, Green), &MoreUI::OnBtnRedeem);
  page.btnPowerball = kit::Button(page, "btnPowerball", MenuRow("Powerball", "🎱", 64, Orange), &MoreUI::OnBtnPowerball);
  kit::Button(page, "btnSettings", MenuRow("Settings", "⚙", -112, Blue), &MoreUI::OnBtnSettings);
  kit::Button(page, "btnContactUs", MenuRow("Contact Us", "💌", -288, Purple), &MoreUI::OnBtnContactUs);
  return page;
}

SettingsUI& BuildSettings(Object& canvas) {
  using namespace kit::tone;
  auto& page = kit::InfoPopup<SettingsUI>(canvas, "settingsUI", {.title = "Settings", .size = {900, 1000}});
  kit::Glow(page.object, {0, 240}, 440, kit::color::Sky.WithAlpha(0.45f));
  kit::Symbol(page.object, "gear", "⚙", {0, 240}, 230);
  kit::Button(page, "btnPrivacyPolicy", MenuRow("Privacy Policy", "🔒", -10, Blue), &SettingsUI::OnBtnPrivary);
  kit::Button(page, "btnTermsOfService", MenuRow("Terms of Service", "📜", -186, Blue), &SettingsUI::OnBtnTs);
  // Read once, as the page is built, so a later change of these settings would not show here.
  const auto& application = Settings::Current().application;
  kit::Paragraph(page.object, "version",
                 {.text = application.productName + "  V" + application.version,
                  .at = {0, -370},
                  .size = 38,
                  .room = {760, 50},
                  .color = kit::color::Lilac});
  return page;
}

ContactUsUI& BuildContact(Object& canvas) {
  auto& page = kit::InfoPopup<ContactUsUI>(canvas, "contactUsUI", {.title = "Contact Us", .size = {900, 1000}});
  kit::Glow(page.object, {0, 260}, 440, kit::color::Rose.WithAlpha(0.45f));
  kit::Symbol(page.object, "letter", "💌", {0, 260}, 230);
  kit::Paragraph(page.object, "note",
                 {.text = "The address that ships with the game is only an example: nobody reads mail sent there.",
                  .at = {0, 60},
                  .size = 40,
                  .room = {740, 150},
                  .color = kit::color::Lilac});
  Object& well = kit::Plate(page.object, "well", {0, -120}, {760, 160}, kit::WellStyle()).object;
  // ContactUsUI::OnStart keeps this text as oldTxt, and CustomShow appends the address to it, so
  // the line break at its end is what puts the address on a line of its own.
  page.txtEmail = kit::Label(well, "txtEmail", {.text = "E-mail:\n", .size = 46, .room = {700, 130}});
  // The address may come from the reward server. With rich text off, its characters are shown as
  // they are and not read as markup.
  page.txtEmail->style.richText = false;
  kit::Button(page, "btnOk", {.label = "OK", .at = {0, -340}}, &ContactUsUI::OnBtnOk);
  return page;
}

}  // namespace

void BuildInfoPages(Object& canvas) {
  UIManager::Popups& popups = UIManager::ins->popups;
  // Pages built later cover earlier ones, so each must come after the page that opens it: More
  // opens Settings and Contact Us, and Settings opens the two documents.
  popups.moreUI = BuildMore(canvas);
  popups.settingsUI = BuildSettings(canvas);
  popups.contactUsUI = BuildContact(canvas);
  popups.privacyPolicyUI = BuildDocument<PrivacyPolicyUI>(canvas, "privacyPolicyUI", "Privacy Policy", Privacy);
  popups.termsOfServiceUI = BuildDocument<TermsOfServiceUI>(canvas, "termsOfServiceUI", "Terms of Service", Terms);
}

}  // namespace drophop
