/*
 * Shows one page at a time and turns to a neighbour by squeezing the moving page horizontally
 * towards its left edge. A drag sets direction and progress from the finger, and its release picks
 * a target; TurnPage sets the same fields without a finger. Update then moves progress to the
 * target and FinishTurn settles which page is current. Pose puts these fields on screen, and the
 * current page changes only when a turn finishes or a page is set directly.
 */
#include "platform/book/Book.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"

namespace platform {
namespace {
constexpr int kPageSound = 5;
}  // namespace

void Book::SetCurrentPage(int page) {
    // With no pages this is 0, which keeps the clamp range valid. With five pages, a request for 9
    // shows page 4 and one for -1 shows page 0.
    const int last = std::max(0, pageCount() - 1);
    const int shown = std::clamp(page, 0, last);
    if (shown != page)
        Log::Warning("Book '" + gameObject().name + "' has no page " + std::to_string(page) +
                     "; showing page " + std::to_string(shown));
    current_ = shown;
    dragging_ = settling_ = false;
    direction_ = 0;
    progress_ = 0;
    Pose(0, 0);
}

void Book::Start() {
    settingPanel_ = world().Find("SettingPanel");
    if (!settingPanel_)
        Log::Warning("Book '" + gameObject().name +
                     "': no \"SettingPanel\" in the scene; pages turn silently");
    if (!transform().rect)
        Log::Warning("Book '" + gameObject().name + "' has no rectangle; its pages cannot be dragged");
    // Poses the present fields rather than a resting book, so a turn begun before Start is kept.
    Pose(direction_, progress_);
}

void Book::Update() {
    if (!settling_) return;
    // With a turnTime of 0.5, a frame of 0.1 s moves progress by 0.2; a turnTime of 0 or less
    // finishes in one frame.
    const float step = turnTime > 0 ? world().time.deltaTime / turnTime : 1.0f;
    // The min and max stop progress exactly on the target, which the equality test below depends
    // on.
    progress_ =
        target_ > progress_ ? std::min(target_, progress_ + step) : std::max(target_, progress_ - step);
    if (progress_ == target_) {
        FinishTurn();
        return;
    }
    Pose(direction_, progress_);
}

void Book::OnBeginDrag(const PointerEventData&) {
    // A turn still settling is completed first, so the new drag starts from the page it was
    // heading for.
    if (settling_) FinishTurn();
    dragging_ = true;
    direction_ = 0;
    progress_ = 0;
}

void Book::OnDrag(const PointerEventData& data) {
    if (!dragging_) return;
    // The page's free edge moves as far as the finger: dragged across the whole book it has turned.
    const float dx = data.position.x - data.pressPosition.x;
    const float width = ScreenWidth();
    direction_ = 0;
    // The direction is chosen anew on each move, so the finger may cross its starting point and
    // turn the other way. At the first or last page the outward direction stays 0 and nothing
    // moves.
    if (dx < 0 && current_ + 1 < pageCount()) direction_ = 1;
    if (dx > 0 && current_ > 0) direction_ = -1;
    // On a book 800 wide on screen, a drag of 200 to the left gives 0.25. An unknown width gives
    // 0.
    progress_ = direction_ != 0 && width > 0 ? std::min(1.0f, std::abs(dx) / width) : 0.0f;
    Pose(direction_, progress_);
}

void Book::OnEndDrag(const PointerEventData& data) {
    // Takes in the release position before the target is chosen from progress.
    OnDrag(data);
    // The page sound goes with every release, whether the page turns or falls back.
    if (settingPanel_) settingPanel_->SendMessage("PlayAtOnce1", kPageSound);
    if (!dragging_) return;
    dragging_ = false;
    // Exactly half way falls back; only more than half turns the page.
    target_ = progress_ > 0.5f ? 1.0f : 0.0f;
    settling_ = direction_ != 0;
    if (!settling_) Pose(0, 0);
}

void Book::TurnPage(int direction) {
    if (dragging_) return;
    // Must come before the range check, which needs the page that the unfinished turn leads to.
    // Two quick calls thus turn two pages.
    if (settling_) FinishTurn();
    const int step = direction > 0 ? 1 : -1;
    if (direction == 0 || current_ + step < 0 || current_ + step >= pageCount()) return;
    if (settingPanel_) settingPanel_->SendMessage("PlayAtOnce1", kPageSound);
    direction_ = step;
    progress_ = 0;
    target_ = 1;
    settling_ = true;
    Pose(direction_, progress_);
}

void Book::FinishTurn() {
    // The exact comparison works because the target is only ever set to 0 or 1. A turn that falls
    // back leaves the page as it was.
    if (target_ == 1.0f) current_ += direction_;
    settling_ = false;
    direction_ = 0;
    progress_ = 0;
    Pose(0, 0);
}

// A direction other than 0 needs a neighbour on that side, which callers check beforehand. Active
// flags and scales are set afresh on each call, so nothing of an earlier pose remains.
void Book::Pose(int direction, float progress) {
    Hinge();
    for (int i = 0; i < pageCount(); ++i) {
        const Ref<SceneObject>& page = pages[static_cast<std::size_t>(i)];
        if (!page) continue;
        page->SetActive(i == current_ || (direction != 0 && i == current_ + direction));
        page->transform().localScale.x = 1;
    }
    if (direction == 0) {
        // The buttons are updated only at rest and keep their state during a turn.
        ShowTurnButtons();
        return;
    }
    // Forward, the current page folds away; backward, the previous one unfolds over it. Either way the
    // moving page is drawn last.
    const int moving = direction > 0 ? current_ : current_ - 1;
    const Ref<SceneObject>& page = pages[static_cast<std::size_t>(moving)];
    if (!page) return;
    page->transform().SetAsLastSibling();
    // At progress 0.25 a forward turn leaves the current page at 0.75 of its width, while a
    // backward turn shows the previous one at 0.25.
    page->transform().localScale.x = direction > 0 ? 1 - progress : progress;
}

void Book::ShowTurnButtons() {
    if (previousButton) previousButton->SetActive(current_ > 0);
    if (nextButton) nextButton->SetActive(current_ + 1 < pageCount());
}

void Book::Hinge() {
    if (hinged_) return;
    hinged_ = true;
    for (const Ref<SceneObject>& page : pages) {
        if (!page || !page->transform().rect) continue;
        Transform& t = page->transform();
        // Hinged at its left edge without moving on screen, content included.
        t.localPosition.x -= t.rect->pivot.x * t.rect->size.x * t.localScale.x;
        // For a page 400 wide at scale 1 with pivot 0.5, the position has moved 200 left, so pivot
        // 0 puts the left edge where it was. Scaling x then folds the page towards that edge.
        t.SetPivot({0, t.rect->pivot.y});
    }
}

float Book::ScreenWidth() const {
    const Camera* camera = Camera::main(world());
    const Transform& t = transform();
    if (!camera || !t.rect) return 0;
    const RectData& r = *t.rect;
    // With pivot 0.5 and width 400 the edges lie at -200 and 200. Sending both through the camera
    // gives a width in the screen units that drags are measured in.
    const Vector3 left = t.TransformPoint({-r.pivot.x * r.size.x, 0, 0});
    const Vector3 right = t.TransformPoint({(1 - r.pivot.x) * r.size.x, 0, 0});
    return std::abs(camera->WorldToScreenPoint(right).x - camera->WorldToScreenPoint(left).x);
}

void Book::Describe(TypeBuilder<Book>& t) {
    t.Field("pages", &Book::pages)
        .Field("turnTime", &Book::turnTime)
        .Field("previousButton", &Book::previousButton)
        .Field("nextButton", &Book::nextButton)
        .Method("SetCurrentPage", &Book::SetCurrentPage)
        .Method("TurnPage", &Book::TurnPage);
}

}  // namespace platform
