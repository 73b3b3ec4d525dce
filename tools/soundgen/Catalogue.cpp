/*
 * Holds the table that ties a clip's name to the function that renders it. Nothing is rendered by
 * asking for the table: it stores function pointers, and a sound comes into being when a caller
 * runs `make`.
 */
#include "tools/soundgen/Catalogue.h"

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/MusicTracks.h"

namespace soundgen {

// The view points at static storage, so it stays valid for the whole program and callers may keep
// it.
std::span<const ClipRecipe> Catalogue() {
    // An entry gives the name, the purpose, whether the clip loops, and its maker. An entry marked
    // as a loop needs a maker whose end runs into its start. Keep one entry to a line, since the
    // build reads the names from this text.
    static constexpr ClipRecipe kClips[] = {
        {"click", "button tap", false, Effects::Click},
        {"toggle", "settings gear, music and sound switches", false, Effects::Toggle},
        {"drop", "an item dropped where it belongs, a knob turned", false, Effects::Drop},
        {"pop", "an item pops up", false, Effects::Pop},
        {"reveal", "something appears; coins arrive on the counter", false, Effects::Reveal},
        {"pour", "oil, milk or egg pouring", false, Effects::Pour},
        {"plop", "an ingredient falls into the bowl", false, Effects::Plop},
        {"sizzle", "frying on the stove", true, Effects::Sizzle},
        {"chop", "one knife cut", false, Effects::Chop},
        {"stir", "stirring, rubbing, swiping", true, Effects::Stir},
        {"mixer", "the electric mixer running", true, Effects::Mixer},
        {"sprinkle", "salt, sugar or spices shaken in", false, Effects::Sprinkle},
        {"coin", "a coin counted", false, Effects::Coin},
        {"star", "a star earned", false, Effects::Star},
        {"fanfare", "a step or a dish finished", false, Effects::Fanfare},
        {"page_turn", "a recipe-book page released", false, Effects::PageTurn},
        {"whoosh", "a popup or panel flies in or out", false, Effects::Whoosh},
        {"boing", "a gentle no (cannot afford, wrong place)", false, Effects::Boing},
        {"claim", "coins claimed (end of dish, daily claim)", false, Effects::Claim},
        {"ding", "the oven timer: baking is done", false, Effects::Ding},
        {"music_menu", "music: home screen and recipe book", true, MusicTracks::Menu},
        {"music_cooking", "music: the cooking steps", true, MusicTracks::Cooking},
    };
    return kClips;
}

}  // namespace soundgen
