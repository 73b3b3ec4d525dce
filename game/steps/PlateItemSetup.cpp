/*
 * Offers the parts in list order, with curCount both the index of the offered part and the number
 * already placed. ShowNextItem pops a part up, DelayedEnableNextItem lets it be dragged, and
 * DropItems places it and calls ShowNextItem again until the list is used up. The order rests on
 * dragging being enabled for the offered part alone, as DropItems does not compare indices.
 */
#include "game/steps/PlateItemSetup.h"

#include <string>

#include "game/helpers/At.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

void PlateItemSetup::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    const std::size_t parts = TableItems.size();
    // Three parts need four plate pictures, 0 to 3, hence <= for the sprites and < for the other
    // lists.
    if (plateItemSpr.size() <= parts || customScale.size() < parts || DragItems.size() < parts)
        platform::Log::Error("PlateItemSetup on '" + gameObject().name + "': " + std::to_string(parts) +
                             " table items need " + std::to_string(parts + 1) +
                             " plateItemSpr and as many customScale and DragItems entries as items");
    EM::SetSprite(PlateItem, At(plateItemSpr, 0), 100, true);
    for (const Obj& item : TableItems) {
        item->SetActive(false);
        // Whatever the scene says, a part is only picked up once it has been offered for 0.8 s.
        EM::EnableDrag(item, false);
    }
    ShowNextItem();
}

void PlateItemSetup::ShowNextItem() {
    // With no table items at all, nextBtn shows straight from Start.
    if (curCount >= static_cast<int>(TableItems.size())) {
        nextBtn->SetActive(true);
        return;
    }
    Invoke("DelayedEnableNextItem", 0.8f);
    // The pop-up takes 0.75 s, so it is over before dragging is enabled at 0.8 s.
    EM::popUp(At(TableItems, curCount), 0, At(customScale, curCount), 0.75f);
}

void PlateItemSetup::DelayedEnableNextItem() {
    EM::EnableDrag(At(TableItems, curCount), true);
    EM::arrowhandAnim(hand, At(TableItems, curCount), PlateItem, 1);
}

void PlateItemSetup::BeginDragItems(Obj obj) {
    EM::HideHand(hand);
    curObj = nullptr;
    // The name has to give the index in TableItems; Start does not rename the items, so they must
    // already carry it.
    curDragID = ItemNames::IndexOf(*obj, "PlateItemSetup");
    if (const Obj& drag = At(DragItems, curDragID)) {
        curObj = drag;
        curObj->SetActive(true);
    } else {
        curObj = obj;
    }
    curObj->transform().SetAsLastSibling();
    Pos = curObj->transform().position();
}

void PlateItemSetup::onDragItems() {
    if (curObj) EM::getMousePosition(curObj);
}

void PlateItemSetup::DropItems() {
    if (!curObj) return;  // the drag never began: its item was misnamed, and that was logged
    dist = EM::getDistance(curObj, PlateItem);
    if (dist < 3) {
        const Obj& placed = At(TableItems, curDragID);
        // The placed part shrinks away for 0.75 s; it must not be picked up and placed a second time.
        EM::EnableDrag(placed, false);
        curObj->SetActive(false);
        EM::popUp(placed, 1, 0, 0.75f);
        // Raised before the picture is set: after the first part curCount is 1, plateItemSpr[1]
        // shows, and ShowNextItem offers part 1.
        curCount += 1;
        settingMngr->RevealSnd();
        EM::PlayRewardParticle(PlateItem);
        EM::SetSprite(PlateItem, At(plateItemSpr, curCount), 100, true);
        ShowNextItem();
    }
    curObj->transform().SetPosition(Pos);
}

void PlateItemSetup::Describe(platform::TypeBuilder<PlateItemSetup>& t) {
    t.Field("hand", &PlateItemSetup::hand)
        .Field("PlateItem", &PlateItemSetup::PlateItem)
        .Field("TableItems", &PlateItemSetup::TableItems)
        .Field("DragItems", &PlateItemSetup::DragItems)
        .Field("AD", &PlateItemSetup::AD)
        .Field("nextBtn", &PlateItemSetup::nextBtn)
        .Field("moreBtn", &PlateItemSetup::moreBtn)
        .Field("plateItemSpr", &PlateItemSetup::plateItemSpr)
        .Field("customScale", &PlateItemSetup::customScale)
        .Method("DelayedEnableNextItem", &PlateItemSetup::DelayedEnableNextItem)
        .Method("BeginDragItems", &PlateItemSetup::BeginDragItems)
        .Method("onDragItems", &PlateItemSetup::onDragItems)
        .Method("DropItems", &PlateItemSetup::DropItems);
}
