#pragma once

#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The plating step: the parts of the dish are offered one at a time and dragged onto the plate, whose
// picture shows one part more after each drop. The Next button shows when every part is on the plate.
class PlateItemSetup : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;

    platform::Ref<SettingsManager> settingMngr;
    Obj hand;
    Obj PlateItem;
    Objs TableItems;
    Objs DragItems;  // entries may be empty: then the table item itself is dragged
    Obj AD;
    Obj nextBtn;
    Obj moreBtn;
    // The plate after 0, 1, 2, ... parts: one more entry than there are table items.
    std::vector<platform::Sprite> plateItemSpr;
    std::vector<float> customScale;
    Obj curObj;
    int curDragID = 0;
    float popSpeed = 1;
    float dist = 0;
    int curCount = 0;
    platform::Vector3 Pos;

    void Start() override;

    void DelayedEnableNextItem();
    void BeginDragItems(Obj obj);
    void onDragItems();
    void DropItems();

    static void Describe(platform::TypeBuilder<PlateItemSetup>& t);

private:
    void ShowNextItem();
};
