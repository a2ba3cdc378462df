#pragma once

#include <string>

#include "platform/storage/prefs.h"
#include "reward/reward_records.h"

namespace drophop {

// A flag that is stored as the text "True" or "False".
class FlagTextPref : private TextPref {
 public:
  using Pref::Pref;
  bool Get() const;
  void Set(bool value) const;
};

// Cents, stored as decimal text. Older versions stored dollars, which still read.
class BalancePref : private TextPref {
 public:
  using Pref::Pref;
  int Get() const;
  void Set(int cents) const;
  int Add(int cents) const;
};

// Whether the install was organic. Storing it also tells analytics.
class NaturalPref : private BoolPref {
 public:
  using Pref::Get;
  using Pref::Has;
  using Pref::Pref;
  void Set(bool natural) const;
};

// The reward service's saved state.
class DataManager {
 public:
  static inline TextPref UID{"U_q_I_v_D_u"};
  static inline TextPref GoogleAdId{"gg_qvu_adid"};  // the "DeviceId" header
  static inline TextPref RCSdkVersion{"rc_qvu_v"};
  static inline TextPref FBUserId{"uifbd"};
  static inline NaturalPref Natural{"ziranll"};
  static bool HasGoogleAdid() { return GoogleAdId.Has(); }
  static bool HasNatural() { return Natural.Has(); }
  static bool FBIsLogin() { return !FBUserId.Get().empty(); }

  // Cash-out.
  static inline BalancePref GoldCoin{"&& PMY %"};
  static inline TextPref Email{"you_qvu_x"};
  static inline TextPref Paypal{"ti_qvu_xianpp"};
  static inline FlagTextPref HasSubmit{"ti_qvu_jiao"};
  static inline FlagTextPref HasSubmitConfig{"tij_qvu_pz"};
  static inline FlagTextPref ShowWarningUI{"xian_qvu_shijg"};  // the server has flagged the user

  // Reward cards.
  static inline IntPref CardProbabilityTimesOfTotal{"c_qvu_tt"};
  static inline IntPref ShowTimesOfDay{"st_qvu_of"};
  static inline IntPref CardShowTimesOfTotal{"cs_qvu_t"};
  static inline IntPref GetMainRewardTimesOfTotal{"gCR_c"};
  static inline IntPref LimitIndex{"xz_qvu_xb"};
  static inline IntPref MainProbabilityIndex{"p_qvu_i"};
  static int GetViceModelRewardTimesOfTotal(int moduleId);
  static void SetViceModelRewardTimesOfTotal(int moduleId, int times);

  // Statistics.
  static inline IntPref PlayTimes{"shi_qvu_jian"};  // minutes
  static inline IntPref UserActiveDays{"ua_qvu_d"};
  static inline TextPref UserPlayDate{"upd_qvu_upd"};  // the last day counted among them

  // The server date of this launch, "yyyy-MM-dd"; empty until the server's clock has answered.
  static std::string TimeNow();
  // The records by server date. A map that is absent or unreadable is stored anew, empty.
  static KeyedRows<DailyData> AllDailyData();
  static void SetAllDailyData(const KeyedRows<DailyData>& days);
  // A copy of the day's record; a missing one is stored first.
  static DailyData GetDailyDataByDateTime(const std::string& date);
  static DailyData GetDailyDataByDateNow() { return GetDailyDataByDateTime(TimeNow()); }
  static void SaveDailyDataByDateTime(const std::string& date, const DailyData& record);

  // Whether the configuration has been loaded in this launch.
  static bool InitComplete();
  static void SetInitComplete(bool complete);

  // Takes over the dollar balance of older versions, once.
  static void TransferOldData();
};

}  // namespace drophop
