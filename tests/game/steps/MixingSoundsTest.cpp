/*
 * Checks the table that picks a sound from a recipe's level name and an item index. Each row gives
 * one pair and the sound expected for it, with None where the pair has no sound.
 */
#include <gtest/gtest.h>

#include "game/steps/MixingSounds.h"

namespace {

using Sound = MixingSounds::Sound;

TEST(MixingSoundsTest, EachRecipeStepHasItsSoundsByItem) {
    struct Case {
        const char* level;
        int item;
        Sound sound;
    };
    // Many rows sit at the edges of a recipe's range: in "Cake", item 6 still has a sound and item
    // 7 has none. "PrawnFry" has one even at item 40, so a high index alone does not mean None.
    // "cake" against "Cake" shows that letter case counts.
    const Case cases[] = {
        {"Cake", 0, Sound::Particle1},
        {"Cake", 2, Sound::Drop},
        {"Cake", 6, Sound::Particle0},
        {"Cake", 7, Sound::None},
        {"ChickenTandoori", 2, Sound::Drop},
        {"ChickenTandoori", 4, Sound::Particle1},
        {"ChickenTandoori", 5, Sound::Particle0},
        {"ChickenTandoori", 6, Sound::None},
        {"ChickenTandoori2", 0, Sound::Drop},
        {"ChickenTandoori2", 1, Sound::None},
        {"GlazedCarrot", 1, Sound::Drop},
        {"GlazedCarrot", 4, Sound::Particle1},
        {"GlazedCarrot", 5, Sound::None},
        {"GreenSalad", 3, Sound::Drop},
        {"GreenSalad", 4, Sound::Particle0},
        {"GreenSalad", 5, Sound::None},
        {"Omlet", 0, Sound::Particle1},
        {"Omlet", 3, Sound::Drop},
        {"Omlet", 5, Sound::Particle1},
        {"Omlet", 6, Sound::None},
        {"PrawnFry", 40, Sound::Particle1},
        {"PotatoBalls", 0, Sound::Particle1},
        {"PotatoBalls1", 0, Sound::Particle1},
        {"PotatoBalls1", 1, Sound::Particle5},
        {"BeefMushroomStep1", 1, Sound::Particle1},
        {"BeefMushroomStep1", 2, Sound::Particle5},
        {"BeefMushroomStep2", 8, Sound::Particle1},
        {"BeefMushroomStep2", 9, Sound::Particle5},
        {"BeefMushroomStep3", 1, Sound::Drop},
        {"BeefMushroomStep3", 2, Sound::Particle1},
        {"SalmonStep1", 4, Sound::Particle1},
        {"SalmonStep2", 5, Sound::Particle5},
        {"SalmonStep3", 0, Sound::Particle1},
        {"SalmonStep3", 1, Sound::None},
        {"SalmonStep4", 0, Sound::Particle1},
        {"SalmonStep4", 1, Sound::Drop},
        {"SalmonStep4", 2, Sound::Particle1},
        {"Buger2", 1, Sound::None},
        {"cake", 0, Sound::None},
        {"", 0, Sound::None},
    };
    // A failed row does not stop the loop, and the message names its level and item, so one run
    // reports each wrong row.
    for (const Case& c : cases)
        EXPECT_EQ(MixingSounds::For(c.level, c.item), c.sound) << c.level << " item " << c.item;
}

}  // namespace
