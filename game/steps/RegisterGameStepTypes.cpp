/*
 * Registers the step components by asking for the type information of one class after another. It
 * has to run before a scene that names these types is loaded.
 */
#include "game/steps/RegisterGameStepTypes.h"

#include "game/steps/MixingManager.h"
#include "game/steps/BeefMushRoomOwen.h"
#include "game/steps/Decorations.h"
#include "game/steps/Machine_Mix.h"
#include "game/steps/PrawnClean.h"
#include "game/steps/PrawnFryStove.h"
#include "game/steps/SwipeCircle.h"
#include "game/steps/TopViewMixer.h"
#include "game/steps/VegetablesCutManager.h"
#include "game/steps/CustomDrag.h"
#include "game/steps/CustomDragHandler.h"
#include "game/steps/DragAndDropMixer.h"
#include "game/steps/OmletManager.h"
#include "game/steps/SwipeControl.h"
#include "game/steps/PlateItemSetup.h"
#include "game/steps/StoveCook.h"
#include "game/steps/OvenBake.h"
#include "game/steps/PotatoBall.h"
#include "game/steps/SalmonTeriyaki.h"
#include "game/steps/UsedLook.h"
#include "platform/core/TypeInfo.h"

// The results are dropped, since the calls matter only for their side effect. Nothing here
// discovers components by itself: a new step class needs its header included above, because the
// template is given the class itself, and its own line below. The calls pass nothing to one
// another, so a new line can go anywhere in the list.
void RegisterGameStepTypes() {
    platform::TypeInfo::Of<MixingManager>();
    platform::TypeInfo::Of<BeefMushRoomOwen>();
    platform::TypeInfo::Of<Decorations>();
    platform::TypeInfo::Of<Machine_Mix>();
    platform::TypeInfo::Of<PrawnClean>();
    platform::TypeInfo::Of<PrawnFryStove>();
    platform::TypeInfo::Of<SwipeCircle>();
    platform::TypeInfo::Of<TopViewMixer>();
    platform::TypeInfo::Of<VegetablesCutManager>();
    platform::TypeInfo::Of<CustomDrag>();
    platform::TypeInfo::Of<CustomDragHandler>();
    platform::TypeInfo::Of<DragAndDropMixer>();
    platform::TypeInfo::Of<OmletManager>();
    platform::TypeInfo::Of<SwipeControl>();
    platform::TypeInfo::Of<PlateItemSetup>();
    platform::TypeInfo::Of<StoveCook>();
    platform::TypeInfo::Of<OvenBake>();
    platform::TypeInfo::Of<PotatoBall>();
    platform::TypeInfo::Of<SalmonTeriyaki>();
    platform::TypeInfo::Of<UsedLook>();
}
