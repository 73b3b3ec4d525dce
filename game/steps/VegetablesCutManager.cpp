/*
 * Runs the cutting step for the recipe chosen in CommonManager. Start checks the scene's lists and
 * calls showVegetable, which brings on one vegetable and has setGuide load its hints and stage
 * pictures; each cutVegatable then advances one picture. After the last cut either skipBtn
 * appears, to wait for the next showVegetable, or showVegetable is called at once and ends the
 * step. curCount is the number of vegetables brought on so far, so the one on the board has index
 * curCount - 1.
 */
#include "game/steps/VegetablesCutManager.h"

#include <stdexcept>
#include <string>

#include "game/helpers/At.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/shell/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"

using EM = ExtensionMethods;

namespace {

// Must agree with the cases in VegOf: CheckSceneData lets through the recipes below this number,
// and VegOf throws for one it has no case for.
constexpr int kRecipes = 6;  // one Veg array each

int Size(const auto& list) { return static_cast<int>(list.size()); }

}  // namespace

void VegetablesCutManager::Start() {
    if (platform::SceneObject* handler = world().Find("CustomDragHandler"))
        custom = handler->GetComponent<CustomDragHandler>();
    // Found before showVegetable runs, because a recipe with no vegetables goes straight to
    // EndStep, which uses it.
    settingsMngr = SettingsManager::FindInScene(world());
    ReceipeID = CommonManager::receipeID;
    // On failure no vegetable is brought on and curSprite stays empty, so a swipe plays its sound
    // and cutVegatable returns.
    if (!CheckSceneData()) return;
    for (const Obj& panel : VegPanels) panel->SetActive(false);
    At(VegPanels, ReceipeID)->SetActive(true);
    showVegetable();
}

// A recipe this scene is not set up for is named once, here, instead of failing at some swipe later.
// False when the recipe cannot be started at all.
bool VegetablesCutManager::CheckSceneData() const {
    // Returns false so that a fatal check can log and leave in one statement; the checks that
    // ignore the result log the problem and let the step run.
    auto problem = [&](const std::string& what) {
        platform::Log::Error("VegetablesCutManager on '" + gameObject().name + "', recipe " +
                             std::to_string(ReceipeID) + ": " + what);
        return false;
    };
    const int r = ReceipeID;
    if (r < 0 || r >= kRecipes) return problem("only recipes 0 to 5 have vegetables");
    if (r >= Size(VegPanels)) return problem("VegPanels has no panel for it");
    if (r >= Size(vegCount) || r >= Size(VegIds)) return problem("vegCount or VegIds has no entry for it");
    if (r >= Size(LevelNames)) problem("LevelNames has no next scene for it");
    const int count = At(vegCount, r);
    const std::string& kinds = At(VegIds, r);
    // Not fatal, as the vegetables that are named can still be cut. With a count of 3 and kinds
    // "01", the first two work and setGuide(2) throws from string::at.
    if (Size(kinds) < count)
        problem("VegIds '" + kinds + "' names fewer than its " + std::to_string(count) + " vegetables");
    if (Size(VegOf(r)) < count)
        problem("Veg" + std::to_string(r) + " has fewer than " + std::to_string(count) + " vegetables");
    // Stops at the shorter of the two, since digits past the count are not used by the step.
    for (int i = 0; i < count && i < Size(kinds); ++i) {
        const char k = kinds[static_cast<std::size_t>(i)];
        if (k < '0' || k > '4') {
            problem("VegIds '" + kinds + "' holds '" + std::string(1, k) + "', not a kind from 0 to 4");
        } else if (k - '0' >= Size(VegGuides)) {
            // The digit is the index into VegGuides, so kind 4 needs at least five groups.
            problem("VegGuides has no hint group for kind " + std::string(1, k));
        }
    }
    return true;
}

const VegetablesCutManager::Objs& VegetablesCutManager::VegOf(int recipe) const {
    switch (recipe) {
        case 0:
            return Veg0;
        case 1:
            return Veg1;
        case 2:
            return Veg2;
        case 3:
            return Veg3;
        case 4:
            return Veg4;
        case 5:
            return Veg5;
        default:
            throw std::out_of_range("VegetablesCutManager: no vegetables for recipe " +
                                    std::to_string(recipe));
    }
}

// Called once for each vegetable and once more to finish. With a count of 2, the calls find
// curCount at 0, 1 and 2: the first two bring on a vegetable and the third goes to EndStep,
// leaving the last one on the board.
void VegetablesCutManager::showVegetable() {
    skipBtn->SetActive(false);
    // The finished step keeps the last vegetable's count of cuts, so a late swipe finds no stage left
    // instead of cutting it over again from the start.
    if (curCount >= At(vegCount, ReceipeID)) return EndStep();
    // Both must be zero before setGuide, whose showGuide call reads them to pick the first hint
    // and then moves curGuideId on to 1.
    curGuideId = 0;
    cutCount = 0;
    SwipeTxt->SetActive(true);
    const Objs& veg = VegOf(ReceipeID);
    if (curCount > 0) At(veg, curCount - 1)->SetActive(false);
    At(veg, curCount)->SetActive(true);
    setGuide(curCount);
    curVeg = At(veg, curCount);
    curCount += 1;
}

// Loads the hints and stage pictures for the vegetable at index n, which showVegetable passes
// before it raises curCount.
void VegetablesCutManager::setGuide(int n) {
    const char k = At(VegIds, ReceipeID).at(static_cast<std::size_t>(n));
    switch (k) {
        case '0':
            curGuide = GuideROnion;
            curSprite = rOnionSpr;
            platform::Log::Info(std::string(1, k));
            break;
        case '1':
            curGuide = GuideWOnion;
            curSprite = wOnionSpr;
            break;
        case '2':
            curGuide = GuideCarrot;
            curSprite = carrotSpr;
            break;
        case '3':
            curGuide = GuideTomato;
            curSprite = tomatoSpr;
            break;
        case '4':
            curGuide = GuideBun;
            curSprite = bunSpr;
            break;
        default:
            throw std::invalid_argument("VegetablesCutManager: VegIds of recipe " +
                                        std::to_string(ReceipeID) + " holds '" + std::string(1, k) +
                                        "', not a kind from 0 to 4");
    }
    // Counts pictures, not cuts: the first one is the whole vegetable, so four pictures mean three
    // cuts.
    MaxCut = Size(curSprite);
    for (const Obj& group : VegGuides) group->SetActive(false);
    At(VegGuides, k - '0')->SetActive(true);
    showGuide();
}

// Leaves one hint visible while a cut remains and none after the last. With MaxCut 4, hints 0, 1
// and 2 show at cutCount 0, 1 and 2, so curGuide needs at least MaxCut - 1 entries.
void VegetablesCutManager::showGuide() {
    for (const Obj& hint : curGuide) hint->SetActive(false);
    if (cutCount < MaxCut - 1) {
        At(curGuide, curGuideId)->SetActive(true);
        curGuideId += 1;
    }
}

void VegetablesCutManager::cutVegatable() {
    const int c = cutCount;
    settingsMngr->PlayAtOnce(1);
    // Fully cut (or nothing brought on yet): the swipe is heard and changes nothing.
    if (c + 1 >= Size(curSprite)) return;
    // Raised before showGuide, which reads it to decide whether another hint is due.
    cutCount = c + 1;
    EM::SetSprite(curVeg, At(curSprite, c + 1), 100, true);
    showGuide();
    // c is the count before this swipe. With four pictures the third swipe has c = 2 = MaxCut - 2
    // and shows picture 3, the last one.
    if (c >= MaxCut - 2) {
        SwipeTxt->SetActive(false);
        // curCount already includes the vegetable just cut, so being below the total means another
        // is waiting; otherwise showVegetable takes its ending branch.
        if (curCount < At(vegCount, ReceipeID))
            skipBtn->SetActive(true);
        else
            showVegetable();
    }
}

// A recipe with nothing to cut ends at the start of the scene, before the panel has found the player.
void VegetablesCutManager::EndStep() {
    settingsMngr->LevelFinishSndWhenHeard();
    // A button the scene leaves unset is skipped.
    for (const Obj& button : {NextBtn, MoreBtn, AD})
        if (button) button->SetActive(true);
    // Next loads the recipe's next scene without a cover: it is read while the button waits for a tap.
    if (ReceipeID >= 0 && ReceipeID < Size(LevelNames))
        platform::Engine::Current().scenes.Prefetch(LevelNames[static_cast<std::size_t>(ReceipeID)]);
}

void VegetablesCutManager::nextLevel() {
    // Relies on LevelNames having an entry for the recipe; CheckSceneData logs a missing one but
    // still lets the cutting run.
    platform::Engine::Current().scenes.LoadScene(At(LevelNames, ReceipeID));
}

// Fields left out here, such as ReceipeID, curCount and curSprite, are filled in by Start and by
// the step as it runs.
void VegetablesCutManager::Describe(platform::TypeBuilder<VegetablesCutManager>& t) {
    t.Field("NextBtn", &VegetablesCutManager::NextBtn)
        .Field("MoreBtn", &VegetablesCutManager::MoreBtn)
        .Field("AD", &VegetablesCutManager::AD)
        .Field("SwipeTxt", &VegetablesCutManager::SwipeTxt)
        .Field("skipBtn", &VegetablesCutManager::skipBtn)
        .Field("VegIds", &VegetablesCutManager::VegIds)
        .Field("VegPanels", &VegetablesCutManager::VegPanels)
        .Field("VegGuides", &VegetablesCutManager::VegGuides)
        .Field("GuideROnion", &VegetablesCutManager::GuideROnion)
        .Field("GuideWOnion", &VegetablesCutManager::GuideWOnion)
        .Field("GuideCarrot", &VegetablesCutManager::GuideCarrot)
        .Field("GuideTomato", &VegetablesCutManager::GuideTomato)
        .Field("GuideBun", &VegetablesCutManager::GuideBun)
        .Field("Veg0", &VegetablesCutManager::Veg0)
        .Field("Veg1", &VegetablesCutManager::Veg1)
        .Field("Veg2", &VegetablesCutManager::Veg2)
        .Field("Veg3", &VegetablesCutManager::Veg3)
        .Field("Veg4", &VegetablesCutManager::Veg4)
        .Field("Veg5", &VegetablesCutManager::Veg5)
        .Field("wOnionSpr", &VegetablesCutManager::wOnionSpr)
        .Field("rOnionSpr", &VegetablesCutManager::rOnionSpr)
        .Field("carrotSpr", &VegetablesCutManager::carrotSpr)
        .Field("tomatoSpr", &VegetablesCutManager::tomatoSpr)
        .Field("bunSpr", &VegetablesCutManager::bunSpr)
        .Field("vegCount", &VegetablesCutManager::vegCount)
        .Field("LevelNames", &VegetablesCutManager::LevelNames)
        .Field("startIndx", &VegetablesCutManager::startIndx)
        .Field("EndIndx", &VegetablesCutManager::EndIndx)
        .Method("showVegetable", &VegetablesCutManager::showVegetable)
        .Method("cutVegatable", &VegetablesCutManager::cutVegatable)
        .Method("nextLevel", &VegetablesCutManager::nextLevel);
}
