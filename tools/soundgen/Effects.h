#pragma once

#include "tools/soundgen/Sound.h"

// The game's sound effects, each synthesised from scratch. The loops end where they begin.
namespace soundgen::Effects {

Sound Click();      // button tap
Sound Toggle();     // settings gear and switches
Sound Drop();       // an item lands where it belongs
Sound Pop();        // an item pops up
Sound Reveal();     // something appears, coins arrive
Sound Pour();       // a liquid pours
Sound Plop();       // an ingredient falls into the bowl
Sound Sizzle();     // frying on the stove (loop)
Sound Chop();       // the knife cuts
Sound Stir();       // stirring or rubbing (loop)
Sound Mixer();      // the electric mixer runs (loop)
Sound Sprinkle();   // salt, sugar or spice is shaken
Sound Coin();       // a coin is counted
Sound Star();       // a star is earned
Sound Fanfare();    // a dish is finished
Sound PageTurn();   // a recipe-book page turns
Sound Whoosh();     // something flies in or out
Sound Boing();      // not that one (a gentle no)
Sound Claim();      // coins are claimed
Sound Ding();       // the oven timer rings

}  // namespace soundgen::Effects
