#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/shell/Rect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

// The game's state across scenes, and a few helpers. Everything here is static: it lives as long as the
// process and is never saved, so each start of the game begins with recipe 2 and the book's first page.
class CommonManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;
    using Sprite = platform::Sprite;
    using Vector3 = platform::Vector3;

    static inline std::vector<Sprite> dress = std::vector<Sprite>(8);
    static inline std::vector<int> levelCoin{25, 30, 10, 50, 15, 100, 20, 20, 5, 5, 10};
    static inline int curCharId = 0;
    static inline int curLevel = -1;
    // Scratch of UpdateLevels: one one-character string per level.
    static inline std::vector<std::string> levelsComplete;
    static inline int curCoinCounter = 0;
    static inline int curMenu = 0;
    // The button column that checkHeight fits into panel3; a caller sets these first.
    static inline Obj panel3;
    static inline Obj resize;
    static inline Objs Btns;
    static inline std::vector<Sprite> panel3props;
    static inline float btnHeight = 0;
    static inline float btnSpace = 0;
    static inline float parentStartY = 0;
    // One rectangle per button of the column, so it holds at most four.
    static inline std::vector<Rect> pos = std::vector<Rect>(4);
    // The dish being cooked, chosen in the recipe menu and read by the cooking scenes and the coin claim.
    static inline int receipeID = 2;
    // The recipe book's page, so the menu reopens where the player left it.
    static inline int curPaper = 0;
    // A daily claim was just granted and its date is still to be recorded.
    static inline bool isClaimed = false;

    // A random permutation of 0..maxN-1 into the first maxN elements; maxN 0 fills nothing.
    static std::vector<int>& GenerateRandArray1(std::vector<int>& ary, int maxN);
    // Sprite and UI size (sprite bounds × ratio); the active flag is left alone.
    static Obj SetSprite(Obj obj, const Sprite& spr, float ratio);
    // A clone of obj at pos (no rotation) under parentObj, with obj's local scale, active. groupID is unused.
    static Obj CreateSceneObject(Obj obj, const Sprite& spr, Vector3 pos, Obj parentObj, int itemID, float ratio,
                                 int groupID);
    // As above, keeping the template's name.
    static Obj CreateSceneObject(Obj obj, const Sprite& spr, Vector3 pos, Obj parentObj, float ratio);
    // As above without setting a sprite; ratio is unused.
    static Obj CreateSceneObject(Obj obj, Vector3 pos, Obj parentObj, float ratio);
    // Greedy change for totalValue from the largest of moneyVal (ascending, moneySprs parallel); one piece
    // per coin or note, named after its value. A remainder below the smallest value is dropped.
    static Objs GenerateMoney(int totalValue, Obj runTimeObj, const std::vector<Sprite>& moneySprs,
                              const std::vector<int>& moneyVal, Obj parentObj, float spriteRatio);
    // Plays the state unless it is the one running, which would restart it.
    static platform::Animator& EyeControl(platform::Animator& ac, std::string_view stateName);
    // Unlike the coin panel these start an absent balance from 0, not 500.
    static void AddCoins(int n);
    static void RemoveCoins(int n);
    // Marks level n complete in the '0'/'1' string stored under levelName, which must already reach n.
    static void UpdateLevels(std::string_view levelName, int n);
    // Fits the sprite to a width of 130, keeping its aspect. The last three parameters are unused.
    static Obj SetSpriteG(Obj obj, const Sprite& spr, Obj _panel3, Obj _resize, const Objs& _Btns);
    // One unit narrower than rect, aspect kept, height rounded down.
    static Obj resizeButtons(Obj obj, Rect rect);
    // Shrinks the buttons of Btns until the column fits into panel3, then lays it out.
    static void checkHeight();
    static void setPosition();
};
