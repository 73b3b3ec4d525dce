#include "game/shell/DailyClaimManager.h"

#include <chrono>
#include <string>

#include "game/helpers/ExtensionMethods.h"
#include "game/shell/CoinsManager.h"
#include "game/shell/CommonManager.h"
#include "game/shell/GameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

using EM = ExtensionMethods;
using platform::Prefs;

void DailyClaimManager::Start() {
    EM::SetScale(claimPopup, 0);
    dayCheck();
    settingsMngr = SettingsManager::FindInScene(world());
}

bool DailyClaimManager::IsDue() const {
    const std::string stored = Prefs::GetString("PlayDate", "");
    if (stored.empty()) return true;
    const auto last = GameClock::ParseLocal(stored);
    if (!last) {
        // Kept as it is until the next claim replaces it: the player only gets the claim early.
        platform::Log::Warning("DailyClaimManager: \"PlayDate\" holds '" + stored +
                               "', which is no date and time; the daily claim is due");
        return true;
    }
    // A date in the future (the clock was put back) stays not due until a day after it.
    // Whole seconds, so dates centuries apart still subtract without overflow.
    using std::chrono::floor;
    using std::chrono::seconds;
    return floor<seconds>(GameClock::Now()) - floor<seconds>(*last) >= std::chrono::hours(24);
}

void DailyClaimManager::dayCheck() {
    if (IsDue()) {
        DailyBtn->SetActive(true);
        Prefs::DeleteKey("DAILY_CLAIM_REWARD");
    }
    // After the due test, so the button goes even though the old date made the claim due.
    if (CommonManager::isClaimed) {
        CommonManager::isClaimed = false;
        Prefs::SetString("PlayDate", GameClock::FormatLocal(GameClock::Now()));
        DailyBtn->SetActive(false);
    }
}

void DailyClaimManager::OnDailyBtnClick() {
    textBg->SetActive(false);
    DailyBtn->SetActive(false);
    EM::popUp(claimPopup, 0, 1, 0.75f);
    settingsMngr->BtnClickSnd();
}

void DailyClaimManager::onBtnClose() {
    EM::popUp(claimPopup, 1, 0, 0.75f);
    settingsMngr->BtnClickSnd();
    dayCheck();
}

void DailyClaimManager::Claim100Coins() {
    settingsMngr->BtnClickSnd();
    Grant(100);
}

void DailyClaimManager::Claim200Coins() { Grant(200); }

void DailyClaimManager::Grant(int amount) {
    // The coins and the date of the claim are saved together, so a kill cannot pay a claim twice.
    const Prefs::Batch batch;
    Prefs::SetInt("CoinCount",
                  platform::SaturatingAdd(Prefs::GetInt("CoinCount", CoinsManager::kStartingCoins), amount));
    info_Txt->text = std::to_string(amount) + " Coins \nAdded Successfully";
    textBg->SetActive(true);
    claimBtn->SetActive(false);
    watchBtn->SetActive(false);
    CommonManager::isClaimed = true;
    dayCheck();
}

void DailyClaimManager::Describe(platform::TypeBuilder<DailyClaimManager>& t) {
    t.Field("DailyBtn", &DailyClaimManager::DailyBtn)
        .Field("claimPopup", &DailyClaimManager::claimPopup)
        .Field("claimBtn", &DailyClaimManager::claimBtn)
        .Field("watchBtn", &DailyClaimManager::watchBtn)
        .Field("textBg", &DailyClaimManager::textBg)
        .Field("info_Txt", &DailyClaimManager::info_Txt)
        .Method("dayCheck", &DailyClaimManager::dayCheck)
        .Method("OnDailyBtnClick", &DailyClaimManager::OnDailyBtnClick)
        .Method("onBtnClose", &DailyClaimManager::onBtnClose)
        .Method("Claim100Coins", &DailyClaimManager::Claim100Coins)
        .Method("Claim200Coins", &DailyClaimManager::Claim200Coins);
}
