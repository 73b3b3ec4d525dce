/*
 * Runs the reward popup as a timed chain: Start hides it and schedules the opening, the claim pays
 * out through CoinsManager, and closing brings up the follow-up buttons. The label and the payment
 * both take their amount from DishCoins, so they agree as long as the chosen recipe stays the
 * same.
 */
#include "game/shell/Coins_Claim.h"

#include <stdexcept>
#include <string>

#include "game/helpers/ExtensionMethods.h"
#include "game/shell/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

using EM = ExtensionMethods;

void Coins_Claim::Start() {
    // Hidden by scale alone; the object stays active while it waits for openClaimPopup.
    EM::SetScale(gameObject(), 0);
    Invoke("openClaimPopup", 2);
    starTxt->text = "1";
    CoinTxt->text = std::to_string(DishCoins());
    settingsMngr = SettingsManager::FindInScene(world());
    const platform::SceneObject* panel = world().Find("Top Coins Panel");
    coins = panel ? panel->GetComponent<CoinsManager>() : nullptr;
    if (!coins) platform::Log::Error("No active \"Top Coins Panel\" with a CoinsManager in the scene");
}

void Coins_Claim::openClaimPopup() {
    claimed_ = false;
    EM::popUp(gameObject(), 0, 0.9f, 1);
}

void Coins_Claim::claimCoins() {
    if (claimed_) return;
    // Set before anything is paid, so a second tap returns at the check above.
    claimed_ = true;
    settingsMngr->BtnClickSnd();
    {
        // The star and the coins are one reward: a kill between them must not leave one without the other.
        const platform::Prefs::Batch batch;
        // The star goes first: its refresh still shows the old coin balance, and the coin label
        // catches up when the badge goes.
        coins->claimStar(FlightStart(), 1);
        coins->claimCoins(FlightStart(), DishCoins());
    }
    // Flights last at most 1 s, so the popup stays up until they land.
    Invoke("closePanel", 1);
}

void Coins_Claim::closePanel() {
    EM::popUp(gameObject(), 0.9f, 0, 1);
    NextBtn->SetActive(true);
    MoreBtn->SetActive(true);
}

int Coins_Claim::DishCoins() const {
    const int recipe = CommonManager::receipeID;
    // The sign is tested before the cast, which would turn a negative recipe into a huge index.
    // With the default table, recipe 2 pays 100 and valid recipes run from 0 to 9.
    if (recipe < 0 || static_cast<std::size_t>(recipe) >= receipeClaims.size())
        throw std::out_of_range("Coins_Claim: no coin reward for recipe " + std::to_string(recipe) + " (" +
                                std::to_string(receipeClaims.size()) + " in receipeClaims)");
    return receipeClaims[static_cast<std::size_t>(recipe)];
}

// Depends on the order of the popup's children: inserting one ahead of the fourth moves the
// starting point.
Coins_Claim::Obj Coins_Claim::FlightStart() const { return transform().GetChild(3).gameObject(); }

void Coins_Claim::Describe(platform::TypeBuilder<Coins_Claim>& t) {
    t.Field("NextBtn", &Coins_Claim::NextBtn)
        .Field("MoreBtn", &Coins_Claim::MoreBtn)
        .Field("starTxt", &Coins_Claim::starTxt)
        .Field("CoinTxt", &Coins_Claim::CoinTxt)
        .Field("receipeClaims", &Coins_Claim::receipeClaims)
        .Method("openClaimPopup", &Coins_Claim::openClaimPopup)
        .Method("claimCoins", &Coins_Claim::claimCoins)
        .Method("closePanel", &Coins_Claim::closePanel);
}
