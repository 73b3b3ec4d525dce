#pragma once

#include <string>
#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

// The coin and star counters at the top of the menu and end-of-dish screens, with the chef title the
// stars earn. It owns the stored balance ("CoinCount", 500 until first changed) and star count, shows
// added and removed amounts on small badges, and flies coins and stars to the counters.
class CoinsManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Label = platform::Ref<platform::Text>;

    // The panel that started last.
    static inline platform::Ref<CoinsManager> instance;
    // The balance the player sees before the stored one first changes; every coin reader uses it.
    static constexpr int kStartingCoins = 500;

    platform::Ref<SettingsManager> settingsMngr;
    Label coins_txt;
    Label star_txt;
    Label skill_txt;
    Obj CoinsAddAnim;
    Obj CoinsRemoveAnim;
    Label removeTxt;
    Label addTxt;
    // Also where the flights end: the counters' icons.
    Obj coinTemplate;
    Obj starTemplate;
    // The container of the flight started last.
    Obj parentObj;
    std::vector<std::string> skillStat{"Beginner Chef", "Master Chef"};

    void Awake() override;
    void Start() override;

    void updatePanel();
    // The label catches up 0.5 s later, when the badge goes.
    void addCoins(int no);
    void addHide();
    // Unlike addCoins the label shows the new balance at once.
    void RemoveCoins(int no);
    void removeHide();
    void addStar(int no);
    void claimCoins(Obj obj, int count);
    void claimStar(Obj obj, int count);
    void destroyParent();

    static void Describe(platform::TypeBuilder<CoinsManager>& t);

private:
    platform::SceneObject& NewFlightParent();
};
