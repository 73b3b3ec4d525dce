#pragma once

#include <string>

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The stove step: the knob goes on, the ingredients go into the pan one after another, the food cooks
// under a progress bar, the knob goes off and the spoon carries the food to the plate. levelName picks the
// recipe: "Omlet" (oil, then the egg bowl), "Burger" (oil, then the patty) or "Carrot" (the carrot bowl).
class StoveCook : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    Obj onOffBtn;
    Obj Omlet1;  // the raw food in the pan: where the ingredients are dropped
    Obj Omlet2;  // the cooked food in the pan
    Obj Bowl;    // ingredient "1"
    Obj Plate;
    Obj OmletOnPlate;
    Obj oil;  // ingredient "0"
    Obj OilOnPan;
    Obj hand;
    Obj oilAnim;
    Obj BowlAnim;
    Obj spoon;
    // The food on the spoon, a child of it: the catch is measured from where it sits even while hidden.
    Obj spoonOmlet;
    Obj nextBtn;
    Obj plateHam;  // ingredient "2"
    Obj loader;
    Obj bar;
    Obj SmokePart;
    Obj arrow;
    std::string levelName;
    bool isStove = false;
    bool isCatched = false;
    int curDragID = 0;
    platform::Vector3 Pos;
    float dist = 0;
    Obj curObj;

    void Start() override;

    void StoveOnOFF();
    void BeginDragItems(Obj obj);
    void onDragItems();
    void DropItems();
    void beginDragTool(Obj obj);
    void onDragTool();
    void EndDragTool();
    void resetTool();
    void startScaleAnim();
    void StartCook();
    void stopCook();

    static void Describe(platform::TypeBuilder<StoveCook>& t);

private:
    void DoRequiredAnim();
    // The hand from `from` to where the finger has to go so that the food on the spoon reaches `target`:
    // the catch and the serving are measured from the food, which may sit off the finger.
    void SpoonHint(const Obj& from, const Obj& target);
    void Offer(const Obj& ingredient);
};
