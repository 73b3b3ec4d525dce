/*
 * Looks up the sound of a drop in a fixed table of recipe steps and plays it through
 * SettingsManager. For only chooses and Play only acts, so a recipe step that uses the existing
 * sounds needs just a row in Rows.
 */
#include "game/steps/MixingSounds.h"

#include <vector>

#include "game/shell/SettingsManager.h"

namespace {

using Sound = MixingSounds::Sound;
constexpr Sound D = Sound::Drop, P0 = Sound::Particle0, P1 = Sound::Particle1, P5 = Sound::Particle5,
                X = Sound::None;

// The sounds of the first items in order, then the one every later item makes.
struct Row {
    std::vector<std::string_view> levels;
    std::vector<Sound> first;
    Sound rest;
};

// Built on the first call and kept. In the SalmonStep4 row item 0 gives P1, item 1 gives D and
// items from 2 on give P1; an empty first list, as for PrawnFry, sends each item to rest.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {{"Cake"}, {P1, P1, D, D, D, P0, P0}, X},
        {{"ChickenTandoori"}, {P1, P1, D, P1, P1, P0}, X},
        {{"ChickenTandoori2"}, {D}, X},
        {{"GlazedCarrot"}, {P1, D, D, P1, P1}, X},
        {{"GreenSalad"}, {D, P1, P1, D, P0}, X},
        {{"Omlet"}, {P1, D, D, D, P1, P1}, X},
        {{"PrawnFry", "PotatoBalls"}, {}, P1},
        {{"PotatoBalls1"}, {P1}, P5},
        {{"BeefMushroomStep1"}, {P1, P1}, P5},
        {{"BeefMushroomStep2"}, {P1, P1, P1, P1, P1, P1, P1, P1, P1}, P5},
        {{"BeefMushroomStep3"}, {D, D}, P1},
        {{"SalmonStep1", "SalmonStep2"}, {P1, P1, P1, P1, P1}, P5},
        {{"SalmonStep3"}, {P1}, X},
        {{"SalmonStep4"}, {P1, D}, P1},
    };
    return rows;
}

}  // namespace

// The first row naming the level decides. A negative item falls to rest like one past the list,
// and a level found in no row is silent.
MixingSounds::Sound MixingSounds::For(std::string_view levelName, int item) {
    for (const Row& row : Rows()) {
        for (std::string_view level : row.levels) {
            if (level != levelName) continue;
            if (item >= 0 && static_cast<std::size_t>(item) < row.first.size())
                return row.first[static_cast<std::size_t>(item)];
            return row.rest;
        }
    }
    return Sound::None;
}

void MixingSounds::Play(Sound sound, SettingsManager& settings) {
    switch (sound) {
        case Sound::None:
            break;
        case Sound::Drop:
            settings.DropSnd();
            break;
        case Sound::Particle0:
            settings.PlayParticleSnd(0);
            break;
        case Sound::Particle1:
            settings.PlayParticleSnd(1);
            break;
        case Sound::Particle5:
            settings.PlayParticleSnd(5);
            break;
    }
}
