#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace platform {

// A book of pages turned by dragging across it. One page shows at a time. Pages are hinged at their left
// edge (the book moves each page's pivot there, keeping the page in place): dragging left folds the
// current page onto the spine and uncovers the next, dragging right unfolds the previous page over the
// current one. A page released past half way completes its turn, otherwise it falls back. Every release
// plays the page sound through the scene's settings panel, found on "SettingPanel" at start and called by
// name so that the engine needs nothing of the game.
class Book : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<Ref<SceneObject>> pages;
    // Seconds a released page takes to settle from fully folded to flat (or back).
    float turnTime = 0.3f;
    // Page-turn buttons, if the book has them: each shows only where there is a page to turn to, so no
    // arrow is left that a tap cannot follow.
    Ref<SceneObject> previousButton, nextButton;

    int currentPage() const { return current_; }
    // Shows the page at once, cancelling a turn. A page outside the book is a warning and the nearest
    // page is shown instead.
    void SetCurrentPage(int page);
    int pageCount() const { return static_cast<int>(pages.size()); }
    // Turns one page without a drag (+1 onwards, -1 back), for a tap on a page-turn button: the page
    // settles over as a released one does, with the page sound. Nothing happens past either end or while
    // a page is held.
    void TurnPage(int direction);

    // A page is following the finger or settling after a release.
    bool isTurning() const { return dragging_ || settling_; }

    void Start() override;
    void Update() override;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    static void Describe(TypeBuilder<Book>& t);

private:
    // +1 turns to the next page, -1 to the previous one, 0 turns nothing.
    void Pose(int direction, float progress);
    void ShowTurnButtons();
    void Hinge();
    void FinishTurn();
    // Width of the book on screen, in pixels; 0 when it cannot be seen.
    float ScreenWidth() const;

    Ref<SceneObject> settingPanel_;
    int current_ = 0;
    int direction_ = 0;
    float progress_ = 0;  // 0 flat on the current page, 1 turned
    float target_ = 0;
    bool dragging_ = false;
    bool settling_ = false;
    bool hinged_ = false;
};

}  // namespace platform
