#include "scratchcard/scratch_card_ball_barrage_ui.h"

#include <nlohmann/json.hpp>

#include "scratchcard/data_manager.h"
#include "scratchcard/time_manager.h"

namespace drophop::ScratchCard {
namespace {

constexpr size_t ListLength = DataManager::BarrageMaxCount;
constexpr float PauseSeconds = 15;

// The shortest and the longest gap between two cash-outs, in minutes, for each day of the period.
constexpr std::pair<float, float> GapsByDay[] = {{25, 45}, {15, 35}, {3, 15}};

const JsonPref StoredTimes{"timeList"}, StoredLines{"barrageList"}, StoredRefreshTimes{"nextRefreshTimeLis"};

float DrawGapMinutes() {
  const auto [shortest, longest] =
      GapsByDay[std::clamp<int>(DataManager::ins->CurDayIndex, 1, std::size(GapsByDay)) - 1];
  return Random::Float(shortest, longest);
}

std::vector<DateTime> LoadTimes(const JsonPref& entry) {
  const auto read = [](const Json& json) {
    std::vector<DateTime> times;
    for (const auto& text : json.get<std::vector<std::string>>()) times.push_back(DateTime::Parse(text).value());
    return times;
  };
  return entry.Get<std::vector<DateTime>>(read).value_or(std::vector<DateTime>());
}

void SaveTimes(const JsonPref& entry, const std::vector<DateTime>& times) {
  Json texts = Json::array();
  for (const DateTime time : times) texts.push_back(time.Format("yyyy-MM-ddTHH:mm:ss"));
  entry.Set(texts);
}

template <class T>
void DropFirst(std::vector<T>& list, size_t count) {
  list.erase(list.begin(), list.begin() + static_cast<ptrdiff_t>(std::min(count, list.size())));
}

}  // namespace

void ScratchCardBallBarrageUI::Awake() {
  scratchCardTimeList = LoadTimes(StoredTimes);
  barrageTextList = StoredLines.Get<std::vector<std::string>>().value_or(std::vector<std::string>());
  nextRefreshTimeList = LoadTimes(StoredRefreshTimes);
}

void ScratchCardBallBarrageUI::OnEnable() {
  scroller.Clear();
  StartRoutine(BarrageScroll());
}

Routine ScratchCardBallBarrageUI::BarrageScroll() {
  co_await Until([] { return TimeManager::ins->isGetServerTime; });
  UpdateBarrageData();
  UpdateNextRefreshTimeData();
  for (;;) {
    co_await scroller.Open();
    co_await scroller.ShowLines(scratchCardTimeList);
    scroller.Close();
    co_await Seconds(PauseSeconds);
  }
}

void ScratchCardBallBarrageUI::JudgeIsArriveRefreshTime(DateTime curTime) {
  if (nextRefreshTimeList.empty() || curTime < nextRefreshTimeList.front()) return;
  UpdateBarrageData();
  UpdateNextRefreshTimeData();
}

void ScratchCardBallBarrageUI::UpdateBarrageData() {
  std::vector<DateTime> fresh;
  for (DateTime time = TimeManager::ins->accurateCurTime; fresh.size() < ListLength;) {
    time = time.AddMinutes(-DrawGapMinutes());
    if (time <= DataManager::firstPeriodStartSeverTime) break;
    fresh.push_back(time);
  }
  if (fresh.empty()) return;

  DropFirst(scratchCardTimeList, fresh.size());
  DropFirst(barrageTextList, fresh.size());
  for (const DateTime time : fresh) {
    scratchCardTimeList.push_back(time);
    barrageTextList.push_back(scroller.Line(time));
  }
  StoredLines.Set(barrageTextList);
  SaveTimes(StoredTimes, scratchCardTimeList);
}

void ScratchCardBallBarrageUI::UpdateNextRefreshTimeData() {
  const DateTime now = TimeManager::ins->accurateCurTime;
  std::vector<DateTime>& times = nextRefreshTimeList;
  if (times.empty() || now >= times.back()) {
    if (scratchCardTimeList.empty()) return;
    times = {scratchCardTimeList.back().AddMinutes(DrawGapMinutes())};
  } else if (now > times.front()) {
    DropFirst(times, 1);
  } else {
    return;
  }
  while (times.size() < ListLength) times.push_back(times.back().AddMinutes(DrawGapMinutes()));
  SaveTimes(StoredRefreshTimes, times);
}

}  // namespace drophop::ScratchCard
