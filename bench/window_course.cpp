/*
 * Plays a fixed course through the game's screens in a real window and judges each scene by the
 * times at which its pictures were presented. Play runs the scenes in turn, Run adds a time after
 * each picture, and Judge turns the times into figures. WriteFigures and ReadFigures carry the
 * result between processes as text, so the words and their order must agree in both.
 */
#include "window_course.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>

#include "board/balls/ball_manager.h"
#include "drive/driver.h"
#include "platform/ui/button.h"
#include "platform/window/frame_pace.h"
#include "platform/window/window.h"
#include "player/player_data_manager.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "scratchcard/data_manager.h"
#include "ui/ui_manager.h"

namespace drophop::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t StartTime = 1'799'143'200;
constexpr int BarePictures = 120;
// The longest a scene waits for `ready`, in seconds; after that the course goes on regardless.
constexpr double ReadyWithin = 60;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The huge starting value marks that no full second has been counted yet. The times must be in
// ascending order, for the gaps as well as for the search.
SceneFigures Judge(std::string scene, const std::vector<Clock::time_point>& pictures) {
  SceneFigures figures{.scene = std::move(scene), .fewestPerSecond = 1e9};
  for (size_t i = 1; i < pictures.size(); ++i) {
    figures.longestGap = std::max(figures.longestGap, Milliseconds(pictures[i] - pictures[i - 1]));
  }
  // Every second that begins with a picture and ends before the scene does.
  for (auto first = pictures.begin(); first != pictures.end(); ++first) {
    const Clock::time_point end = *first + std::chrono::seconds(1);
    if (end > pictures.back()) break;
    // The end is left out: with a picture every 250 ms, the second from 0 holds those at 0, 250,
    // 500 and 750, so four, and the one at 1000 belongs to a later second.
    const auto count = std::lower_bound(first, pictures.end(), end) - first;
    figures.fewestPerSecond = std::min(figures.fewestPerSecond, static_cast<double>(count));
  }
  // A scene too short to hold a full second is given its plain number of pictures.
  if (figures.fewestPerSecond > 1e8) figures.fewestPerSecond = static_cast<double>(pictures.size());
  return figures;
}

class Course {
 public:
  explicit Course(PixelSize size)
      : profile(std::filesystem::temp_directory_path() / "drophop-window-XXXXXX"), window("Vimbo Zeroruz", size) {
    if (!mkdtemp(profile.data())) throw std::runtime_error("cannot make a profile folder");
    // Made here and not in the initialiser list, because it needs the folder's final name and the
    // window's real size in pixels.
    driver.emplace(Driver::Options{.profileFolder = profile, .start = StartTime, .size = window.DrawableSize()});
    PlayerDataManager::MainGameGuideProgress.Set(1);
    ScratchCard::DataManager::IsShowCardEnter.Set(true);
  }
  ~Course() {
    // The driver ends while its folder and the window still exist.
    driver.reset();
    std::filesystem::remove_all(profile);
  }

  CourseFigures Play() {
    CourseFigures figures{.renderer = window.RendererName()};
    // Each scene lasts that long, and then, where the game's own time has fallen behind the clock at a slow picture
    // rate, until it is `ready` for the next.
    const auto scene = [&](std::string name, double seconds, const std::function<void()>& act,
                           const std::function<bool()>& ready = {}) {
      // Cleared before the act, so pictures drawn while a tap waits for its button count for this
      // scene too, as do those drawn while waiting for `ready`.
      pictures.clear();
      act();
      Run(seconds);
      if (ready) Run(ReadyWithin, ready);
      figures.scenes.push_back(Judge(std::move(name), pictures));
    };
    scene("loading screen", 0, [&] {
      driver->Launch();
      window.Present();
      // This picture is made outside Run, so it is noted by hand; the gap to the first one of the
      // loop then counts.
      pictures.push_back(Clock::now());
      Run(10, [] { return UIManager::ins->IsLoadingClosed(); });
    });
    scene("welcome gift", 2, [&] {
      Run(5, [&] { return driver->Screen().Find("welcomeUI/btnClose").has_value(); });
      Run(1.5);
      Tap("welcomeUI/btnClose");
    });
    // The first visit draws by itself, and the way back opens when the draw is over.
    scene(
        "powerball, going in", 5, [&] { Tap("mainGameUI/btnPowerBall"); },
        [] { return UIManager::ins->blColorBallGameUI->btnBack->interactable; });
    scene("powerball, coming back", 4, [&] { Tap("blColorBallGameUI/btnBack"); });
    scene("redeem page", 3, [&] { Tap("mainGameUI/btnRedeem"); });
    scene("scratch-card screen", 4, [&] { Tap("scratchCardManager/enterBtn"); });
    scene("board, 60 balls in play", 8, [&] {
      // The way back and these two seconds are judged as part of the board's scene, together with
      // the falling balls.
      Tap("ScratchCardUI/backBtn");
      Run(2);
      BallManager::ins->DropBall(60, BallType::Green);
    });
    figures.barePicture = BarePicture();
    return figures;
  }

 private:
  // Runs the game's loop for that long, or until `isDone`.
  void Run(double seconds, const std::function<bool()>& isDone = {}) {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The condition is tested before each picture, so one that already holds draws nothing, and a
    // length of zero returns at once.
    while (Clock::now() < end && !(isDone && isDone())) {
      window.HandleEvents(false);
      // As in the game's own loop.
      pace.RunDueTicks([this] { driver->Wait(Time::Delta); });
      window.Present();
      // Taken right after presenting and before idling, so a gap covers the idle time, the ticks
      // and the drawing of the next picture.
      pictures.push_back(Clock::now());
      pace.IdleUntilDue(window);
    }
  }

  // A page in the way of what the course wants next is closed first; the tap itself is a tick.
  void Tap(std::string_view name) {
    // Up to eight rounds of closing pages and running for a second each. The check after the loop
    // catches a button that is still missing and ends the course with the names that are in sight.
    for (int attempt = 0; attempt < 8 && !driver->Screen().Find(name); ++attempt) {
      UIManager::ins->CloseAllDialogUI();
      Run(1);
    }
    if (!driver->Screen().Find(name)) {
      std::string seen;
      for (const ScreenItem& item : driver->Screen().Items()) seen += " " + item.name;
      throw std::runtime_error(fmt::format("the course found no {}; in sight:{}", name, seen));
    }
    driver->Tap(name);
  }

  // The mean time to copy one texture of the window's size and present it, through the window's
  // own renderer. If presenting waits for the display, that wait is included: 120 pictures in 2000
  // ms make 16.7 ms each.
  double BarePicture() {
    SDL_Renderer* renderer = SDL_GetRenderer(window.SdlWindow());
    const PixelSize size = window.DrawableSize();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    const Clock::time_point start = Clock::now();
    for (int picture = 0; picture < BarePictures; ++picture) {
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
    }
    const double each = Milliseconds(Clock::now() - start) / BarePictures;
    SDL_DestroyTexture(texture);
    return each;
  }

  std::string profile;
  Window window;
  std::optional<Driver> driver;
  // When each picture of the current scene was presented.
  std::vector<Clock::time_point> pictures;
  FramePace pace;
};

}  // namespace

// The course is a temporary, so its window and profile are gone by the time the figures reach the
// caller.
CourseFigures PlayCourseInWindow(PixelSize size) { return Course(size).Play(); }

std::string WriteFigures(const CourseFigures& figures) {
  std::string text = fmt::format("renderer {}\nbare {}\n", figures.renderer, figures.barePicture);
  for (const SceneFigures& scene : figures.scenes) {
    // The name comes last because it may contain spaces.
    text += fmt::format("scene {} {} {}\n", scene.fewestPerSecond, scene.longestGap, scene.scene);
  }
  return text;
}

// Text without a scene line, such as an empty one, gives figures without scenes.
CourseFigures ReadFigures(const std::string& text) {
  CourseFigures figures;
  std::istringstream lines(text);
  for (std::string word; lines >> word;) {
    if (word == "renderer") lines >> figures.renderer;
    if (word == "bare") lines >> figures.barePicture;
    if (word == "scene") {
      SceneFigures& scene = figures.scenes.emplace_back();
      // Skips the blank before the name, so that the rest of the line, as in "board, 60 balls in
      // play", is read whole.
      lines >> scene.fewestPerSecond >> scene.longestGap >> std::ws;
      std::getline(lines, scene.scene);
    }
  }
  return figures;
}

}  // namespace drophop::bench
