/*
 * Registers the two object lists so that scene data can fill them.
 */
#include "game/steps/DragAndDropMixer.h"

void DragAndDropMixer::Describe(platform::TypeBuilder<DragAndDropMixer>& t) {
    t.Field("BowlItems", &DragAndDropMixer::BowlItems).Field("DragItems", &DragAndDropMixer::DragItems);
}
