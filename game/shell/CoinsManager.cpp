/*
 * Keeps coins and stars in Prefs and treats the labels as a view of them: each change is stored
 * first, and updatePanel then reads everything back. Badges and flying icons are decoration that
 * never decides what the player owns. Timed clean-up goes through Invoke with method names. Start
 * must have run before coins are added, because addHide uses the SettingsManager found there.
 */
#include "game/shell/CoinsManager.h"

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

using EM = ExtensionMethods;
using platform::Prefs;

// Fills the labels before Start runs, so they don't show their placeholder text in the meantime.
void CoinsManager::Awake() { updatePanel(); }

void CoinsManager::Start() {
    updatePanel();
    instance = this;
    settingsMngr = SettingsManager::FindInScene(world());
}

// Reads the store afresh each time, so balances written elsewhere, such as by
// CommonManager::AddCoins, appear at the next call.
void CoinsManager::updatePanel() {
    const int stars = Prefs::GetInt("StarCount", 0);
    coins_txt->text = std::to_string(Prefs::GetInt("CoinCount", kStartingCoins));
    star_txt->text = std::to_string(stars);
    // 49 stars still give the first title and 50 the second. skillStat needs both entries, or at()
    // throws.
    skill_txt->text = skillStat.at(stars < 50 ? 0 : 1);
}

void CoinsManager::addCoins(int no) {
    // The new balance is stored at once, ahead of the label. With nothing stored yet, adding 85
    // saves 585 while the label reads 500 until addHide runs. The sum stops at the integer limit
    // instead of wrapping round.
    Prefs::SetInt("CoinCount", platform::SaturatingAdd(Prefs::GetInt("CoinCount", kStartingCoins), no));
    addTxt->text = "+ " + std::to_string(no);
    EM::Play(CoinsAddAnim, "coinsAdd", true);
    Invoke("addHide", 0.5f);
}

void CoinsManager::addHide() {
    settingsMngr->RevealSnd();
    updatePanel();
    CoinsAddAnim->SetActive(false);
}

void CoinsManager::RemoveCoins(int no) {
    const int coins = Prefs::GetInt("CoinCount", kStartingCoins);
    removeTxt->text = "- " + std::to_string(no);
    Prefs::SetInt("CoinCount", platform::SaturatingSub(coins, no));
    EM::Play(CoinsRemoveAnim, "coinsRemove", true);
    Invoke("removeHide", 0.5f);
    // Must follow the SetInt above, since the label is read back from the store.
    updatePanel();
}

void CoinsManager::removeHide() { CoinsRemoveAnim->SetActive(false); }

// Has no badge and no delay. The refresh covers the coin label too.
void CoinsManager::addStar(int no) {
    Prefs::SetInt("StarCount", platform::SaturatingAdd(Prefs::GetInt("StarCount", 0), no));
    updatePanel();
}

platform::SceneObject& CoinsManager::NewFlightParent() {
    platform::SceneObject& parent = world().CreateObject("Parent", &transform());
    parent.transform().localScale = {1, 1, 1};
    // Set in world space, so the container sits at the origin wherever the panel is.
    parent.transform().SetPosition({0, 0, 0});
    parentObj = parent;
    return parent;
}

void CoinsManager::claimCoins(Obj obj, int count) {
    // The reward is banked before any coin flies, so cutting the animation short loses nothing.
    // The number of coins in flight does not depend on count.
    addCoins(count);
    platform::SceneObject& parent = NewFlightParent();
    platform::Random& random = world().random;
    // A fresh bound before every coin: between 6 and 14 fly, a different number each time.
    for (int i = 0; i < random.Range(6, 15); ++i) {
        Obj coin = world().Instantiate(*coinTemplate, &parent.transform());
        const float u = random.Range(-2.0f, 2.0f);
        const float v = random.Range(-0.5f, 0.5f);
        // Scatters the coins around obj, up to 2 units sideways and 0.5 up or down, so they don't
        // start as one stack.
        coin->transform().SetPosition(obj->transform().position() + platform::Vector3{u, v, 0});
        EM::SetScale(coin, random.Range(0.5f, 0.7f));
        coin->SetActive(true);
        coin->name = "Coins";
        const float time = random.Range(0.3f, 1.0f);
        // Move and shrink share one duration, so a coin reaches its final 0.4 scale just as it
        // arrives at the counter.
        EM::moveTo(coin, coin, coinTemplate, time);
        EM::scaleTo(coin, 0.4f, 0.4f, 0.4f, time);
    }
    // The slowest coin lands after 1 s.
    Invoke("destroyParent", 1);
}

void CoinsManager::claimStar(Obj obj, int count) {
    addStar(count);
    // A single star flies whatever count is; only the stored number and the label reflect count.
    platform::SceneObject& parent = NewFlightParent();
    Obj star = world().Instantiate(*starTemplate, &parent.transform());
    star->transform().SetPosition(obj->transform().position());
    EM::SetScale(star, 1);
    star->SetActive(true);
    star->name = "Star";
    EM::moveTo(star, star, starTemplate, 1);
    EM::scaleTo(star, 0.6f, 0.6f, 0.6f, 1);
    Invoke("destroyParent", 1);
}

void CoinsManager::destroyParent() {
    if (parentObj) world().Destroy(*parentObj);
}

void CoinsManager::Describe(platform::TypeBuilder<CoinsManager>& t) {
    // The strings passed to Invoke are names from this table, so a renamed method must be changed
    // in both places.
    t.Field("coins_txt", &CoinsManager::coins_txt)
        .Field("star_txt", &CoinsManager::star_txt)
        .Field("skill_txt", &CoinsManager::skill_txt)
        .Field("CoinsAddAnim", &CoinsManager::CoinsAddAnim)
        .Field("CoinsRemoveAnim", &CoinsManager::CoinsRemoveAnim)
        .Field("removeTxt", &CoinsManager::removeTxt)
        .Field("addTxt", &CoinsManager::addTxt)
        .Field("coinTemplate", &CoinsManager::coinTemplate)
        .Field("starTemplate", &CoinsManager::starTemplate)
        .Field("skillStat", &CoinsManager::skillStat)
        .Method("updatePanel", &CoinsManager::updatePanel)
        .Method("addCoins", &CoinsManager::addCoins)
        .Method("addHide", &CoinsManager::addHide)
        .Method("RemoveCoins", &CoinsManager::RemoveCoins)
        .Method("removeHide", &CoinsManager::removeHide)
        .Method("addStar", &CoinsManager::addStar)
        .Method("claimCoins", &CoinsManager::claimCoins)
        .Method("claimStar", &CoinsManager::claimStar)
        .Method("destroyParent", &CoinsManager::destroyParent);
}
