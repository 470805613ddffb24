// Timers keep their times as plain doubles; the flags and counters go through the encrypted values.
#include "progress/cutils.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/random.h"
#include "progress/clamped_sum.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

namespace {

// Adds the zone's offset to the UTC seconds: at 12:00 UTC with an offset of two hours, 7200 is
// added and the result reads as 14:00. The fraction of a second is kept. If the local time cannot
// be found, plain UTC is returned.
double LocalWallClock() {
    auto now = std::chrono::system_clock::now();
    double utcSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&whole, &local)) return utcSeconds;
    return utcSeconds + static_cast<double>(local.tm_gmtoff);
}

// Truncation toward zero; a difference no 32-bit integer can hold (infinite, NaN, or out of range) counts as
// the smallest one, so the action stays unavailable.
int WholeSeconds(double seconds) {
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // The limits lie one beyond the integer range because the cast drops the fraction:
    // 2147483647.9 still becomes 2147483647, while 2147483648.0 would make the cast undefined.
    if (!std::isfinite(seconds) || seconds <= kMin - 1.0 || seconds >= kMax + 1.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

}  // namespace

void CUtils::ShowBannerAd() {
    if (IsBuyItem() || IsAdsRemoved()) return;
    // Calls a copy of the function, so the handler may replace or clear bannerAd->show while it
    // runs.
    if (const std::function<void()> show = bannerAd->show) show();
}

// Has no purchase test, unlike ShowBannerAd: a banner already on screen can still be hidden after
// a purchase.
void CUtils::CloseBannerAd() {
    if (const std::function<void()> hide = bannerAd->hide) hide();
}

double CUtils::GetCurrentTime() {
    const std::function<double()>& source = currentTimeSource;
    return source ? source() : LocalWallClock();
}

void CUtils::SetActionTime(std::string_view action) {
    CPlayerPrefs::SetDouble(StoredKeys::ActionTime(action), GetCurrentTime());
}

double CUtils::GetActionTime(std::string_view action) {
    return CPlayerPrefs::GetDouble(StoredKeys::ActionTime(action), 0);
}

double CUtils::GetActionDeltaTime(std::string_view action) {
    double stored = GetActionTime(action);
    // Without the zero test, an action never recorded would seem to have happened in 1970.
    return stored == 0 ? 0 : GetCurrentTime() - stored;
}

bool CUtils::IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
    // Asks for the key rather than comparing with 0, so a stored time of 0 counts as recorded.
    if (!CPlayerPrefs::HasKey(StoredKeys::ActionTime(action))) {
        if (availableFirstTime) return true;
        SetActionTime(action);
        return false;
    }
    // The fraction is dropped before the comparison: with 100.0 stored and `time` 60, 159.9 gives
    // 59 and is too early, 160.0 gives 60 and is enough. A clock set back gives a negative
    // difference, which keeps any positive wait closed.
    return time <= WholeSeconds(GetCurrentTime() - GetActionTime(action));
}

bool CUtils::IsGameRated() { return CPlayerPrefs::GetBool(StoredKeys::RATE_GAME, false); }
void CUtils::SetRateGame() { CPlayerPrefs::SetBool(StoredKeys::RATE_GAME, true); }
bool CUtils::IsAdsRemoved() { return CPlayerPrefs::GetBool(StoredKeys::REMOVE_ADS, false); }
void CUtils::SetRemoveAds(bool value) { CPlayerPrefs::SetBool(StoredKeys::REMOVE_ADS, value); }
bool CUtils::IsBuyItem() { return CPlayerPrefs::GetBool(StoredKeys::BUY_ITEM, false); }
void CUtils::SetBuyItem() { CPlayerPrefs::SetBool(StoredKeys::BUY_ITEM, true); }

int CUtils::IncreaseNumofEnterScene(std::string_view sceneName) {
    int count = 0;
    // Reading and writing in one transaction keeps an entry counted by another window from being
    // overwritten. At 2147483647 the count stays put.
    CPlayerPrefs::Transaction([&] {
        count = ClampedSum(GetNumofEnterScene(sceneName), 1);
        SetNumofEnterScene(sceneName, count);
    });
    return count;
}

int CUtils::GetNumofEnterScene(std::string_view sceneName) {
    return CPlayerPrefs::GetInt(StoredKeys::NumofEnterScene(sceneName), 0);
}

void CUtils::SetNumofEnterScene(std::string_view sceneName, int value) {
    CPlayerPrefs::SetInt(StoredKeys::NumofEnterScene(sceneName), value);
}

// Walks the weights, taking each off the scaled draw. For weights 1 and 3 with `unit` 0.5, x
// starts at 2, is not below 1, drops to 1, is below 3, and index 1 is chosen. The strict `<` keeps
// a zero weight from being picked inside the loop; when all weights are zero the loop finds
// nothing and the last index is returned.
int CUtils::ChooseRandomWithProbs(std::span<const float> weights, float unit) {
    float total = 0.0f;
    for (float w : weights) total += w;
    float x = unit * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (x < weights[i]) return static_cast<int>(i);
        x -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

int CUtils::ChooseRandomWithProbs(std::span<const float> weights, engine::Random& random) {
    return ChooseRandomWithProbs(weights, random.Range(0.0f, 1.0f));
}
