/*
 * Asks for the type information of each shell component in turn, which is what lets a scene file
 * name them. The calls share no state with one another, and each type's own Describe supplies its
 * fields and methods.
 */
#include "game/shell/RegisterGameShellTypes.h"

#include "game/shell/AudioManager.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/CommonManager.h"
#include "game/shell/CoinsManager.h"
#include "game/shell/Coins_Claim.h"
#include "game/shell/DailyClaimManager.h"
#include "game/shell/RewardManager.h"
#include "game/shell/StockManager.h"
#include "game/shell/MenuManager.h"
#include "game/shell/HomeManager.h"
#include "game/shell/ExitPanel.h"
#include "game/shell/MoreGamesManager.h"
#include "game/shell/PopupDim.h"
#include "game/shell/Final_Popup.h"
#include "game/shell/GrownUpGate.h"
#include "game/shell/BotAnimationControl.h"
#include "game/shell/SwitchSceneCS.h"
#include "platform/core/TypeInfo.h"

// The results are dropped because the calls are made for their effect. A new shell component needs
// its header above and a line here before scene files can name it.
void RegisterGameShellTypes() {
    platform::TypeInfo::Of<AudioManager>();
    platform::TypeInfo::Of<SettingsManager>();
    platform::TypeInfo::Of<CommonManager>();
    platform::TypeInfo::Of<CoinsManager>();
    platform::TypeInfo::Of<Coins_Claim>();
    platform::TypeInfo::Of<DailyClaimManager>();
    platform::TypeInfo::Of<RewardManager>();
    platform::TypeInfo::Of<StockManager>();
    platform::TypeInfo::Of<MenuManager>();
    platform::TypeInfo::Of<HomeManager>();
    platform::TypeInfo::Of<ExitPanel>();
    platform::TypeInfo::Of<MoreGamesManager>();
    platform::TypeInfo::Of<PopupDim>();
    platform::TypeInfo::Of<Final_Popup>();
    platform::TypeInfo::Of<GrownUpGate>();
    platform::TypeInfo::Of<BotAnimationControl>();
    platform::TypeInfo::Of<SwitchSceneCS>();
}
