/*
 * Static helpers for cloning sprites into a scene, making change, updating stored progress and
 * fitting a button column. The CreateSceneObject forms share CloneAt and differ in naming and
 * sprite; GenerateMoney builds on the first of them. For the column, a caller sets panel3, resize,
 * Btns and parentStartY, then calls checkHeight, which works out btnHeight and btnSpace and hands
 * over to setPosition through those shared statics.
 */
#include "game/shell/CommonManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/store/Prefs.h"

using platform::SceneObject;

namespace {

// Steps every form of CreateSceneObject shares: placed in the world first, then moved under the parent
// without moving on screen, and given the template's own scale back.
SceneObject& CloneAt(const CommonManager::Obj& obj, CommonManager::Vector3 pos, const CommonManager::Obj& parentObj) {
    SceneObject& clone = obj->world().Instantiate(*obj);
    clone.transform().SetPosition(pos);
    clone.transform().SetEulerAngles({});
    clone.transform().SetParent(&parentObj->transform(), true);
    // Has to come after SetParent: keeping the world placement may rewrite the local scale to make
    // up for the parent's.
    clone.transform().localScale = obj->transform().localScale;
    return clone;
}

float RectHeight(const CommonManager::Obj& obj) { return Rect::Of(obj->transform()).height; }

// The column cannot get any smaller: shrinking on would never end on a panel too low for it.
bool CanShrink() {
    for (const CommonManager::Obj& b : CommonManager::Btns) {
        const Rect r = Rect::Of(b->transform());
        // resizeButtons takes one unit off the width, so anything narrower than 1 would turn
        // negative. The negated test also rejects NaN sizes. One button at its limit stops the
        // whole column.
        if (!(r.width >= 1 && r.height > 0)) return false;
    }
    return true;
}

}  // namespace

std::vector<int>& CommonManager::GenerateRandArray1(std::vector<int>& ary, int maxN) {
    // The object helpers' permutation, without its "0 means the whole array".
    if (maxN <= 0) return ary;
    return ExtensionMethods::GenerateRandArray(ary, maxN);
}

CommonManager::Obj CommonManager::SetSprite(Obj obj, const Sprite& spr, float ratio) {
    // Hands the object's current active flag back to the helper, which is why the
    // CreateSceneObject forms activate the clone before calling this.
    return ExtensionMethods::SetSprite(obj, spr, ratio, obj->activeSelf());
}

CommonManager::Obj CommonManager::CreateSceneObject(Obj obj, const Sprite& spr, Vector3 pos, Obj parentObj, int itemID,
                                                    float ratio, int /*groupID*/) {
    SceneObject& clone = CloneAt(obj, pos, parentObj);
    clone.name = std::to_string(itemID);
    clone.SetActive(true);
    return SetSprite(clone, spr, ratio);
}

CommonManager::Obj CommonManager::CreateSceneObject(Obj obj, const Sprite& spr, Vector3 pos, Obj parentObj,
                                                    float ratio) {
    SceneObject& clone = CloneAt(obj, pos, parentObj);
    clone.SetActive(true);
    return SetSprite(clone, spr, ratio);
}

CommonManager::Obj CommonManager::CreateSceneObject(Obj obj, Vector3 pos, Obj parentObj, float /*ratio*/) {
    SceneObject& clone = CloneAt(obj, pos, parentObj);
    clone.SetActive(true);
    return clone;
}

CommonManager::Objs CommonManager::GenerateMoney(int totalValue, Obj runTimeObj, const std::vector<Sprite>& moneySprs,
                                                 const std::vector<int>& moneyVal, Obj parentObj, float spriteRatio) {
    platform::Random& random = platform::Engine::Current().world.random;
    Objs pieces;
    int remaining = totalValue;
    // Works from the last value down. With values 1, 5 and 10, a total of 27 gives 10, 10, 5, 1,
    // 1. A total of zero or less gives an empty list.
    for (auto i = static_cast<int>(moneyVal.size()) - 1; i >= 0 && remaining >= 1; --i) {
        const auto at = static_cast<std::size_t>(i);
        const int value = moneyVal[at];
        // A value of zero or less would never bring remaining down, and the inner loop would not
        // end. Only values the loop reaches are checked.
        if (value <= 0)
            throw std::invalid_argument("CommonManager.GenerateMoney: value " + std::to_string(i) + " is " +
                                        std::to_string(value) + "; only positive values make change");
        while (remaining >= value) {
            // The whole-number Range leaves out its upper bound, so each offset is -1 or 0.
            const auto dx = static_cast<float>(random.Range(-1, 1));
            const auto dy = static_cast<float>(random.Range(-1, 1));
            const Vector3 position = parentObj->transform().position() + Vector3{dx, dy, 0};
            remaining -= value;
            pieces.push_back(
                CreateSceneObject(runTimeObj, moneySprs.at(at), position, parentObj, value, spriteRatio, 0));
        }
    }
    return pieces;
}

platform::Animator& CommonManager::EyeControl(platform::Animator& ac, std::string_view stateName) {
    if (ac.GetCurrentState() != stateName) ac.Play(stateName);
    return ac;
}

// Writes the store only. A coin panel on screen shows the change at its next updatePanel.
void CommonManager::AddCoins(int n) {
    platform::Prefs::SetInt("CoinCount", platform::SaturatingAdd(platform::Prefs::GetInt("CoinCount", 0), n));
}

void CommonManager::RemoveCoins(int n) {
    platform::Prefs::SetInt("CoinCount", platform::SaturatingSub(platform::Prefs::GetInt("CoinCount", 0), n));
}

void CommonManager::UpdateLevels(std::string_view levelName, int n) {
    const std::string stored = platform::Prefs::GetString(levelName, "");
    // An empty or absent string has no levels, so every n is refused; the string is never
    // lengthened here.
    if (n < 0 || static_cast<std::size_t>(n) >= stored.size())
        throw std::out_of_range("CommonManager.UpdateLevels: level " + std::to_string(n) + " is not among the " +
                                std::to_string(stored.size()) + " levels stored under \"" + std::string(levelName) +
                                "\"");
    levelsComplete.assign(stored.size(), {});
    for (std::size_t i = 0; i < stored.size(); ++i) levelsComplete[i] = std::string(1, stored[i]);
    // With "0100" stored, n = 2 gives "0110". Marking a level that is already complete leaves the
    // string as it was.
    levelsComplete[static_cast<std::size_t>(n)] = "1";
    std::string joined;
    for (const std::string& level : levelsComplete) joined += level;
    platform::Prefs::SetString(levelName, joined);
    platform::Log::Info("STR " + joined);
}

CommonManager::Obj CommonManager::SetSpriteG(Obj obj, const Sprite& spr, Obj /*_panel3*/, Obj /*_resize*/,
                                             const Objs& /*_Btns*/) {
    SetSprite(obj, spr, 1);
    const platform::Vector2 bounds = spr->Bounds();
    // Replaces the size SetSprite has just set. A sprite of 200 by 100 becomes 130 by 65.
    obj->transform().SetSizeDelta({130, std::floor(130 * bounds.y / bounds.x)});
    return obj;
}

CommonManager::Obj CommonManager::resizeButtons(Obj obj, Rect rect) {
    const float w = rect.width;
    const float h = rect.height;
    // Works from rect, not from the object's present size: 100 by 50 becomes 99 by 49, since 99 /
    // 2 is rounded down.
    obj->transform().SetSizeDelta({w - 1, std::floor((w - 1) / (w / h))});
    return obj;
}

void CommonManager::checkHeight() {
    if (Btns.size() > pos.size())
        throw std::out_of_range("CommonManager.checkHeight: the column holds at most " + std::to_string(pos.size()) +
                                " buttons, Btns has " + std::to_string(Btns.size()));
    const auto count = static_cast<float>(Btns.size());
    // 77 units of the panel stay free above and below the column; every gap wants at least 3.
    for (;;) {
        btnHeight = 0;
        for (std::size_t i = 0; i < Btns.size(); ++i) {
            // Measured again on every pass, because the previous one may have resized the buttons;
            // resizeButtons below starts from these values.
            pos[i] = Rect::Of(Btns[i]->transform());
            btnHeight += pos[i].height;
        }
        const float room = RectHeight(panel3) - 77;
        // The free height is split into one more gap than there are buttons, counting the ends.
        // Three buttons of 100 in a panel of 400 leave 323 - 300 = 23, so each gap is 5.75.
        btnSpace = (room - btnHeight) / (count + 1);
        // The limit is the height at which every gap is exactly 3. In the same example it is 323 -
        // 12 = 311, so 300 fits at once. If the buttons can't shrink further, the column is laid
        // out anyway and gaps may be narrower than 3.
        if (btnHeight <= room - (3 * count + 3) || !CanShrink()) {
            setPosition();
            return;
        }
        for (std::size_t i = 0; i < Btns.size(); ++i) resizeButtons(Btns[i], pos[i]);
    }
}

// Uses the btnHeight and btnSpace that checkHeight worked out, so calling it alone lays the column
// out with the previous figures.
void CommonManager::setPosition() {
    const std::size_t count = Btns.size();
    if (count > 0) Btns[0]->transform().localPosition = {0, -RectHeight(Btns[0]) / 2, 0};
    // Written as i + 1 < count because count is unsigned, and count - 1 would wrap round for an
    // empty column.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float y = Btns[i]->transform().anchoredPosition().y;
        // Centre to centre: half of each neighbour plus the gap. Buttons of 100 with a gap of 5.75
        // land at -50, -155.75 and -261.5.
        const float step = RectHeight(Btns[i]) / 2 + btnSpace + RectHeight(Btns[i + 1]) / 2;
        Btns[i + 1]->transform().localPosition = {0, y - step, 0};
    }
    const float room = RectHeight(panel3) - 77;
    const float column = btnHeight + btnSpace * (static_cast<float>(count) - 1);
    // Lowers the holder by half of the leftover height to centre the column. In that example the
    // column is 311.5 high, so the shift is 5.75, the same as the gap between buttons.
    resize->transform().localPosition = {0, parentStartY - (room - column) / 2, 0};
}
