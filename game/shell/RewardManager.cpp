/*
 * Keeps a row of items locked until a video is watched for each. Start prepares the buttons and
 * the stored flags, and checkReward turns those flags into visible buttons and draggable items. A
 * tap goes through rewardAdClick, which remembers the chosen item, then closeAndPlayAd, which
 * shows the video, and ends in onVideoComplete, which unlocks and stores. The string in Prefs is
 * the lasting record; levelsComplete is a copy reloaded from it.
 */
#include "game/shell/RewardManager.h"

#include <charconv>
#include <cstddef>

#include "game/ads/VideoAdHandler.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/shell/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

using EM = ExtensionMethods;
using platform::Prefs;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Asked at the moment of the tap, so the answer covers both a scene without a handler and a
// handler with no video to show.
bool VideoReady() { return VideoAdHandler::Instance && VideoAdHandler::Instance->IsRewardedVideoAvailable(); }

}  // namespace

void RewardManager::Start() {
    rewardLength = static_cast<int>(rewardObjs.size());
    if (!customBtn) {
        rewardBtns.assign(rewardObjs.size(), {});
        const platform::Sprite sprite = EM::GetSprite(RewardBtnD);
        for (Obj& button : rewardBtns)
            button = CommonManager::CreateSceneObject(RewardBtnD, sprite, RewardBtnD->transform().position(),
                                                      gameObject(), 100);
    } else if (rewardBtns.size() < rewardObjs.size()) {
        // With fewer buttons than items the loops that index rewardBtns by item would run past its
        // end, so setup stops before any name, position or stored flag is touched.
        platform::Log::Error("RewardManager on '" + gameObject().name + "': " + std::to_string(rewardBtns.size()) +
                             " reward buttons for " + std::to_string(rewardLength) +
                             " reward objects; the row stays as it is");
        return;
    }

    rewardDefault.clear();
    for (int i = 0; i < rewardLength; ++i) {
        rewardDefault += "0";
        const Obj& button = rewardBtns[At(i)];
        // The name carries the index to rewardAdClick, which reads it back from behind the last
        // dash: "RewardBtn-2" means item 2.
        button->name = "RewardBtn-" + std::to_string(i);
        if (alignWithObj) {
            const Obj& item = rewardObjs[At(i)];
            button->transform().SetParent(item->transform().parent());
            button->transform().SetPosition(item->transform().position());
            EM::ObjectOffset(button, BtnOffset.x, BtnOffset.y);
        }
    }
    levelsComplete.assign(rewardObjs.size(), {});
    if (isTesting) isAvailable = true;
    // A reset row and a row never stored both start from the defaults; each is one write, and none when
    // the store already holds them (a screen entered again does not touch the store).
    const std::string stored = Prefs::GetString(rewardName, "");
    // For three items the default is "000". A stored "010" is overwritten only under resetAll; an
    // empty store gets "000" either way.
    if ((resetAll || stored.empty()) && stored != rewardDefault) Prefs::SetString(rewardName, rewardDefault);
    if (rewardOnStart) checkReward();
    // Hidden last, once the copies have taken its sprite and position. This runs with customBtn
    // too, so RewardBtnD is expected in both setups.
    RewardBtnD->SetActive(false);
}

// The stored flags with a '0' (locked) for every item the string is too short for.
std::string RewardManager::StoredFlags() const {
    std::string flags = Prefs::GetString(rewardName, "");
    // Three items and a stored "01" give "010". A longer string keeps its tail, so every index
    // below rewardLength can be read and nothing stored is cut off.
    if (flags.size() < At(rewardLength)) flags.resize(At(rewardLength), '0');
    return flags;
}

void RewardManager::LoadStoredState() {
    const std::string flags = StoredFlags();
    levelsComplete.assign(At(rewardLength), {});
    for (int i = 0; i < rewardLength; ++i) levelsComplete[At(i)] = std::string(1, flags[At(i)]);
}

// Can be called again at any time after Start, as it rebuilds the row from the store. Only "1"
// counts as unlocked; any other character leaves the button showing and the item fixed.
void RewardManager::checkReward() {
    if (isTesting) platform::Log::Info("Start Check: " + Prefs::GetString(rewardName, ""));
    LoadStoredState();
    for (int i = 0; i < rewardLength; ++i) {
        const bool unlocked = levelsComplete[At(i)] == "1";
        rewardBtns[At(i)]->SetActive(!unlocked);
        EM::EnableDrag(rewardObjs[At(i)], unlocked);
    }
}

// The current item is set only after the video and the name have both passed their checks, so a
// refused tap leaves the earlier choice in place.
void RewardManager::rewardAdClick(Obj rew) {
    if (!VideoReady()) {
        adPop2->SetActive(true);
        return;
    }
    const std::string& name = rew->name;
    const std::size_t dash = name.rfind('-');
    int index = -1;
    // Without a dash the range is empty and from_chars reports an error. With "RewardBtn-2x" it
    // stops at the x, so end differs from last and the name is refused.
    const char* first = name.data() + (dash == std::string::npos ? name.size() : dash + 1);
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, index);
    if (dash == std::string::npos || error != std::errc() || end != last || index < 0 || index >= rewardLength) {
        platform::Log::Error("RewardManager on '" + gameObject().name + "': the reward button '" + name +
                             "' is not named RewardBtn- and the index of one of its " + std::to_string(rewardLength) +
                             " items");
        return;
    }
    adPop1->SetActive(true);
    curRewardId = index;
    curRewardBtn = rew;
}

void RewardManager::closeAndPlayAd() {
    adPop1->SetActive(false);
    if (isTesting || !VideoAdHandler::Instance) return;
    // The video can outlast this screen, so the callback holds a reference and tests it before use
    // instead of relying on a bare this.
    const platform::Ref<RewardManager> self = this;
    VideoAdHandler::Instance->ShowRewardVideo([self] {
        if (self) self->onVideoComplete();
    });
}

void RewardManager::videoAvailable(std::string /*tag*/) { isAvailable = true; }

// Relies on rewardAdClick having set curRewardId and curRewardBtn.
void RewardManager::onVideoComplete() {
    if (!NotHideEnable) EM::VisibleObj(curRewardBtn, false);
    // The effect is a nicety: a screen without one still keeps the unlock the child watched a video for.
    if (rewardPart) {
        rewardPart->transform().SetPosition(curRewardBtn->transform().position());
        rewardPart->Play();
    }
    EM::EnableDrag(rewardObjs.at(At(curRewardId)), true);

    // Read back first: a screen that did not load the flags at start must not write its own blank row over
    // the unlocks stored before. Flags past this row's items stay as they are.
    std::string flags = StoredFlags();
    // In range because StoredFlags returns at least rewardLength characters and rewardAdClick
    // accepts only smaller indexes. Unlocking item 2 turns "0000" into "0010".
    flags[At(curRewardId)] = '1';
    Prefs::SetString(rewardName, flags);
    LoadStoredState();
    if (isTesting) platform::Log::Info("End Check: " + flags);

    // Comes last so that listeners already find the unlock stored and levelsComplete up to date.
    if (OnVideoComplete.PersistentCount() > 0) OnVideoComplete.Invoke();
}

// Scene data may bind it; it does nothing, the videos go through rewardAdClick and closeAndPlayAd.
void RewardManager::ShowRewardedAd() {}

// Lists what scene data sets or binds by name. Working state such as curRewardId and
// levelsComplete is left out because the code fills it while running.
void RewardManager::Describe(platform::TypeBuilder<RewardManager>& t) {
    t.Field("rewardBtns", &RewardManager::rewardBtns)
        .Field("rewardObjs", &RewardManager::rewardObjs)
        .Field("adPop1", &RewardManager::adPop1)
        .Field("adPop2", &RewardManager::adPop2)
        .Field("RewardBtnD", &RewardManager::RewardBtnD)
        .Field("rewardPart", &RewardManager::rewardPart)
        .Field("rewardName", &RewardManager::rewardName)
        .Field("sInd", &RewardManager::sInd)
        .Field("isTesting", &RewardManager::isTesting)
        .Field("resetAll", &RewardManager::resetAll)
        .Field("rewardOnStart", &RewardManager::rewardOnStart)
        .Field("alignWithObj", &RewardManager::alignWithObj)
        .Field("NotHideEnable", &RewardManager::NotHideEnable)
        .Field("customBtn", &RewardManager::customBtn)
        .Field("BtnOffset", &RewardManager::BtnOffset)
        .Field("OnVideoComplete", &RewardManager::OnVideoComplete)
        .Method("checkReward", &RewardManager::checkReward)
        .Method("rewardAdClick", &RewardManager::rewardAdClick)
        .Method("closeAndPlayAd", &RewardManager::closeAndPlayAd)
        .Method("videoAvailable", &RewardManager::videoAvailable)
        .Method("onVideoComplete", &RewardManager::onVideoComplete)
        .Method("ShowRewardedAd", &RewardManager::ShowRewardedAd);
}
