// Measures the game beside its floors. The figures are goals, not tests: a miss is printed and fails nothing.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <thread>

#include "bare_drawing.h"
#include "bare_physics.h"
#include "bench_game.h"
#include "board/balls/ball_manager.h"
#include "board/view/main_game_view.h"
#include "foundation/nodes/pool_gauge.h"
#include "goals.h"
#include "platform/core/log.h"
#include "platform/render/offscreen.h"
#include "platform/window/window.h"
#include "ui/ui_manager.h"
#include "window_course.h"

namespace drophop::bench {
namespace {

constexpr double Hour = 3600;

void WarmUp(BenchGame& game, int balls) {
  game.PassLoadingScreen();
  for (int tick = 0; tick < 8 * TicksPerSecond; ++tick) {
    game.TopUpBalls(std::min(balls, 1 + tick * balls / (4 * TicksPerSecond)));
    game.Tick();
  }
}

// Game and floor take turns, so that a busy machine slows both alike. Answers the ratio.
template <class Prepare, class Game, class Floor>
double Compare(benchmark::State& state, Prepare prepare, Game game, Floor floor) {
  double gameTotal = 0, floorTotal = 0;
  for (auto _ : state) {
    prepare();
    const double spent = Milliseconds(game);
    gameTotal += spent;
    floorTotal += Milliseconds(floor);
    state.SetIterationTime(spent / 1000);
  }
  state.counters["floor_us"] = 1000 * floorTotal / static_cast<double>(state.iterations());
  return state.counters["ratio"] = gameTotal / floorTotal;
}

void Tick(benchmark::State& state) {
  const auto balls = static_cast<int>(state.range(0));
  BenchGame game;
  WarmUp(game, balls);
  BarePhysics bare(MainGameView::ins->view->Require<PhysicsWorld>());
  static std::map<int, double> ratios;
  ratios[balls] = Compare(
      state, [&] { game.TopUpBalls(balls); }, [&] { game.Tick(); }, [&] { bare.Step(); });
  if (balls == 100) ExpectAtMost("a tick with 100 balls, against Box2D alone", ratios[100], 4, "times");
  if (balls == 300 && ratios.contains(10)) {
    ExpectAtMost("that ratio at 300 balls, against the ratio at 10", ratios[300] / ratios[10], 1, "times");
  }
}

// The window draws again only what changed, so the game goes on between the pictures, as it does there.
void DrawBusyBoard(benchmark::State& state) {
  BenchGame game;
  WarmUp(game, 50);
  UIManager::ins->CloseAllDialogUI();
  game.driver->Wait(0.4);
  Offscreen window(BenchGame::ScreenSize, true);
  window.Draw(Pace::Complete);
  BareDrawing bare;
  state.counters["sprites"] = static_cast<double>(bare.Count());
  double redrawn = 0;
  const double ratio = Compare(
      state,
      [&] {
        game.TopUpBalls(50);
        game.Tick();
      },
      [&] { window.Draw(Pace::Complete); }, [&] { bare.Draw(); });
  redrawn += window.RedrawnShare();
  state.counters["redrawn_share"] = redrawn;
  state.counters["drawn_over"] = static_cast<double>(window.DrawnOver());
  ExpectAtMost("drawing the busy board, against SDL alone", ratio, 2, "times");
  ExpectAtMost("drawing the busy board", state.counters["floor_us"] * ratio / 1000, 8, "ms");
}

// The slowest of the frames, each a tick and a picture drawn as the window draws it, in the next seconds, at the pace
// of the window, which leaves time between frames for what is rasterised ahead.
double SlowestFrame(BenchGame& game, Offscreen& window, double seconds) {
  double slowest = 0;
  auto due = std::chrono::steady_clock::now();
  for (int64_t left = Time::TicksFor(seconds); left > 0; --left) {
    slowest = std::max(slowest, Milliseconds([&] {
                         game.Tick();
                         window.Draw(Pace::Smooth);
                       }));
    due += std::chrono::microseconds(1'000'000 / TicksPerSecond);
    window.UseIdleTime(due);
    std::this_thread::sleep_until(due);
  }
  return slowest;
}

void SlowestFrames(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame game;
    Offscreen window(BenchGame::ScreenSize, true);
    while (!UIManager::ins->IsLoadingClosed()) SlowestFrame(game, window, Time::Delta);
    SlowestFrame(game, window, 1);
    double slowest = 0;
    for (const char* button : {"btnMore", "btnSettings", "btnPrivacyPolicy", "btnBall", "btnRewardList", "btnRedeem"}) {
      if (!game.driver->Screen().Find(button)) {
        UIManager::ins->CloseAllDialogUI();
        SlowestFrame(game, window, 0.5);
      }
      if (!game.driver->Screen().Find(button)) continue;
      game.driver->Tap(button);
      slowest = std::max<double>(slowest, state.counters[button] = SlowestFrame(game, window, 0.6));
    }
    ExpectAtMost("the slowest frame when a page first opens", slowest, 16, "ms");
  }
}

void FiftyBallsLand(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame game;
    Offscreen window(BenchGame::ScreenSize, true);
    game.PassLoadingScreen();
    SlowestFrame(game, window, 1);
    BallManager::ins->DropBall(50, BallType::Green);
    ExpectAtMost("the slowest frame while 50 balls land", SlowestFrame(game, window, 9), 16, "ms");
  }
}

// The scene at one moment: its objects by kind (the path of the parent and the object's own name), and its pools.
struct Survey {
  struct PoolFigures {
    std::string path;
    size_t made, peak, needed;
  };

  // Every object, and those that are not pool copies or below one.
  std::map<std::string, size_t> kinds, outsideKinds;
  size_t objects = 0, outside = 0;
  std::vector<PoolFigures> pools;
  // The game's heap before the survey, and what the survey itself holds, which the later figures leave out.
  double heapBytes = 0, ownBytes = 0;

  static Survey Take() {
    Survey survey;
    survey.heapBytes = static_cast<double>(mallinfo2().uordblks);
    {
      // A copy may lie anywhere in the scene, so the pools name theirs.
      std::set<const Object*> copies;
      Scene::Current().Root().Visit([&](Component& component) {
        if (const auto* pool = dynamic_cast<const PoolGauge*>(&component)) {
          const std::vector<const Object*> made = pool->Copies();
          copies.insert(made.begin(), made.end());
          survey.pools.push_back({component.object.Path(), made.size(), pool->Peak(), pool->Needed()});
        }
      });
      survey.Count(Scene::Current().Root(), "", copies, false);
    }
    survey.ownBytes = static_cast<double>(mallinfo2().uordblks) - survey.heapBytes;
    return survey;
  }

  // Copies beyond what their pools had call to hold.
  size_t Unneeded() const {
    size_t unneeded = 0;
    for (const PoolFigures& pool : pools) unneeded += pool.made - std::min(pool.made, pool.needed);
    return unneeded;
  }

 private:
  void Count(const Object& object, const std::string& parentPath, const std::set<const Object*>& copies,
             bool isInCopy) {
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    isInCopy = isInCopy || copies.contains(&object);
    ++kinds[path];
    ++objects;
    if (!isInCopy) {
      ++outsideKinds[path];
      ++outside;
    }
    for (const Object* child : object.Children()) Count(*child, path, copies, isInCopy);
  }
};

using Surveys = std::vector<std::pair<std::string, Survey>>;

// The kinds of which some survey counts a different number, a row each.
void PrintChangedKinds(const Surveys& surveys, std::map<std::string, size_t> Survey::*kindsOf) {
  std::set<std::string> kinds;
  for (const auto& [when, survey] : surveys) {
    for (const auto& [kind, count] : survey.*kindsOf) kinds.insert(kind);
  }
  for (const std::string& kind : kinds) {
    std::string row;
    std::set<size_t> counts;
    for (const auto& [when, survey] : surveys) {
      const size_t count = (survey.*kindsOf).contains(kind) ? (survey.*kindsOf).at(kind) : 0;
      counts.insert(count);
      row += fmt::format(" {:>11}", count);
    }
    if (counts.size() > 1) fmt::print(" {}  {}\n", row, kind);
  }
}

void PrintTotal(const Surveys& surveys, size_t Survey::*total, std::string_view what) {
  std::string totals;
  for (const auto& [when, survey] : surveys) totals += fmt::format(" {:>11}", survey.*total);
  fmt::print(" {}  {}\n", totals, what);
}

// The kinds whose count changed, in all and outside the pools' copies, and every pool beside them, so that a reader
// sees which growth is a pool at its peak.
void PrintSurveys(const Surveys& surveys) {
  std::string heading;
  for (const auto& [when, survey] : surveys) heading += fmt::format(" {:>11}", when);
  fmt::print("Objects of the kinds whose count changed:\n {}\n", heading);
  PrintChangedKinds(surveys, &Survey::kinds);
  fmt::print("Of them, those outside the pools' copies:\n");
  PrintChangedKinds(surveys, &Survey::outsideKinds);
  fmt::print("Pools, as copies made / the most out at once / the most needed, more where it grows ahead:\n {}\n",
             heading);
  for (size_t pool = 0; pool < surveys.front().second.pools.size(); ++pool) {
    std::string row;
    for (const auto& [when, survey] : surveys) {
      const Survey::PoolFigures& figures = survey.pools.at(pool);
      row += fmt::format(" {:>5} / {:>3} / {:<3}", figures.made, figures.peak, figures.needed);
    }
    fmt::print(" {}  {}\n", row, surveys.front().second.pools[pool].path);
  }
  PrintTotal(surveys, &Survey::outside, "objects outside the pools' copies");
  PrintTotal(surveys, &Survey::objects, "objects in all");
}

// Pools grow to what play asks of them and then stay, so the count may grow in the first hours. After the tenth the
// objects outside the pools stay as they are, and each pool holds no more than it had call for.
void TwentyHours(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame game;
    Surveys surveys;
    const double firstHour = Milliseconds([&] { game.PlayOrdinarily(Hour); });
    surveys.emplace_back("1 h", Survey::Take());
    game.PlayOrdinarily(9 * Hour);
    surveys.emplace_back("10 h", Survey::Take());
    game.PlayOrdinarily(10 * Hour);
    surveys.emplace_back("20 h", Survey::Take());
    PrintSurveys(surveys);
    const Survey &first = surveys[0].second, &later = surveys[1].second, &last = surveys[2].second;
    const double objects = static_cast<double>(first.objects);
    const double laterObjects = static_cast<double>(later.objects);
    const double bytes = first.heapBytes;
    const double laterBytes = later.heapBytes - first.ownBytes;
    state.counters["heap_1h_MB"] = bytes / (1 << 20);
    state.counters["heap_10h_MB"] = laterBytes / (1 << 20);
    state.counters["objects_1h"] = objects;
    state.counters["objects_10h"] = laterObjects;
    state.counters["objects_20h"] = static_cast<double>(last.objects);
    state.counters["outside_pools_10h"] = static_cast<double>(later.outside);
    state.counters["outside_pools_20h"] = static_cast<double>(last.outside);
    ExpectAtLeast("ordinary play in the driver, against real time", Hour * 1000 / firstHour, 500, "times");
    ExpectAtMost("growth of the heap from the first hour to the tenth", 100 * (laterBytes / bytes - 1), 5, "%");
    ExpectAtMost("growth of the object count from the first hour to the tenth", 100 * (laterObjects / objects - 1), 5,
                 "%");
    ExpectAtMost("objects outside the pools, hour 20 against hour 10",
                 static_cast<double>(last.outside) - static_cast<double>(later.outside), 0, "more");
    ExpectAtMost("pool copies beyond the most needed at once, at hour 20", static_cast<double>(last.Unneeded()), 0,
                 "more");
  }
}

// What only a fresh process can show is measured by running this program again, as one of these probes.
const std::map<std::string_view, void (*)()> Probes{
    {"--probe-launch", [] { BenchGame().driver->Draw(); }},
    {"--probe-memory",
     [] {
       BenchGame game;
       for (int frame = 0; frame < 1800; ++frame) {
         game.PlayOrdinarily(0.5);
         game.driver->Draw();
       }
     }},
};

rusage RunProbe(const char* flag) {
  const pid_t child = fork();
  if (child == 0) _exit(execl("/proc/self/exe", "drophop-bench", flag, nullptr));
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error(fmt::format("{} failed", flag));
  return usage;
}

void Launch(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) times.push_back(Milliseconds([] { RunProbe("--probe-launch"); }));
  std::ranges::sort(times);
  ExpectAtMost("a process that launches, draws its first picture and ends", times[times.size() / 2], 250, "ms");
}

void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const auto kilobytes = static_cast<double>(RunProbe("--probe-memory").ru_maxrss);
    ExpectAtMost("peak memory in a quarter of an hour of drawn play", kilobytes / 1024, 90, "MB");
  }
}

// The course through the screens in a real window, once for each renderer and size, each in a process of its own.
void RealWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (!getenv("DISPLAY")) {
      fmt::print("No display, so no real window: run this under xvfb-run, as scripts/bench does.\n");
      return;
    }
    for (const char* size : {"540x960", "1080x1920"}) {
      const bool isSmall = size == std::string_view("540x960");
      for (const char* renderer : {"software", "opengl"}) {
        const std::string command =
            fmt::format("SDL_RENDER_DRIVER={} /proc/{}/exe --probe-window {}", renderer, getpid(), size);
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
          std::array<char, 4096> chunk{};
          while (fgets(chunk.data(), chunk.size(), pipe)) output += chunk.data();
          if (pclose(pipe) != 0) output.clear();
        }
        const CourseFigures figures = ReadFigures(output);
        const std::string where = fmt::format("{} {}", figures.renderer.empty() ? renderer : figures.renderer, size);
        if (figures.scenes.empty()) {
          fmt::print("The course in the window failed: {}\n", where);
          ExpectAtLeast(fmt::format("pictures a second in the window, {}", where), 0, isSmall ? 58 : 30, "");
          continue;
        }
        fmt::print("In the window, {} (a bare picture takes {:.2f} ms):\n", where, figures.barePicture);
        for (const SceneFigures& scene : figures.scenes) {
          fmt::print("  {:<28} at least {:>3.0f} pictures a second, gaps up to {:>6.1f} ms\n", scene.scene,
                     scene.fewestPerSecond, scene.longestGap);
        }
        const auto fewest = std::ranges::min_element(figures.scenes, {}, &SceneFigures::fewestPerSecond);
        const auto longest = std::ranges::max_element(figures.scenes, {}, &SceneFigures::longestGap);
        ExpectAtLeast(fmt::format("pictures a second in the window, {}, fewest: {}", where, fewest->scene),
                      fewest->fewestPerSecond, isSmall ? 58 : 30, "");
        if (isSmall) {
          ExpectAtMost(fmt::format("the longest gap, {}: {}", where, longest->scene), longest->longestGap, 34, "ms");
        }
        ExpectAtMost(fmt::format("a bare picture in the window, {}", where), figures.barePicture, 1000.0 / 60, "ms");
      }
    }
  }
}

// The probes come first: a child inherits the peak memory of its parent.
BENCHMARK(Launch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(SlowestFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FiftyBallsLand)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Tick)->Arg(10)->Arg(100)->Arg(300)->Iterations(1800)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawBusyBoard)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TwentyHours)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RealWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace drophop::bench

int main(int argc, char** argv) {
  using namespace drophop::bench;
  if (argc == 2 && Probes.contains(argv[1])) {
    Probes.at(argv[1])();
    return 0;
  }
  if (argc == 3 && argv[1] == std::string_view("--probe-window")) {
    try {
      fmt::print("{}", WriteFigures(PlayCourseInWindow(drophop::ParseWindowSize(argv[2]))));
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      return 1;
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintGoals();
}
