#pragma once

#include <vector>

#include "game/shell/CoinsManager.h"
#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

// The end-of-dish reward popup: two seconds into the scene it grows in with the dish's coins and one
// star; its claim button flies them to the "Top Coins Panel" and the popup gives way to the next buttons.
// The coins and the star fly off from the popup's fourth child.
class Coins_Claim : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    Obj NextBtn;
    Obj MoreBtn;
    platform::Ref<platform::Text> starTxt;
    platform::Ref<platform::Text> CoinTxt;
    platform::Ref<SettingsManager> settingsMngr;
    // Coins per recipe, by CommonManager::receipeID.
    std::vector<int> receipeClaims{85, 78, 100, 82, 140, 155, 244, 200, 220, 220};
    platform::Ref<CoinsManager> coins;

    void Start() override;

    void openClaimPopup();
    void claimCoins();
    void closePanel();

    static void Describe(platform::TypeBuilder<Coins_Claim>& t);

private:
    int DishCoins() const;
    Obj FlightStart() const;

    // A dish is paid once: a second tap while the popup is still up grants nothing.
    bool claimed_ = false;
};
