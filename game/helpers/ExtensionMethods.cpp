/*
 * Turns short calls on scene objects into changes to their transforms, canvas groups, images,
 * animators and tweens. The anonymous namespace holds the shared parts: lookups that throw
 * MissingReference where a pointer would be null, builders for TweenSettings, and the
 * place-then-animate sequences. Public tween overloads mostly differ only in the curve, loop and
 * callback they hand to those sequences. List forms work through their entries in order, so a
 * throw halfway leaves the earlier entries changed. Nothing is kept between calls; tweens, pointer
 * and random numbers come from Engine::Current().
 */
#include "game/helpers/ExtensionMethods.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TweenSettings.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using platform::CanvasGroup;
using platform::Image;
using platform::SceneObject;
using platform::TweenCurve;
using platform::TweenLoop;
using platform::TweenSettings;

namespace {

// The lookup goes by T alone; the component text is only for the error message, so the two must be
// kept in step by hand.
template <class T>
T& Need(const SceneObject& object, std::string_view component) {
    T* c = object.GetComponent<T>();
    if (!c) throw platform::MissingReference("'" + object.name + "' has no " + std::string(component));
    return *c;
}

// The near object only supplies the world to search; its position plays no part in which object is
// found.
SceneObject& FindNamed(const SceneObject& near, std::string_view name) {
    SceneObject* found = near.world().Find(name);
    if (!found) throw platform::MissingReference("no active scene object named '" + std::string(name) + "'");
    return *found;
}

// getAlpha and setAlpha throw on an object without a group, so one that has none must pass through
// EnableDrag or VisibleObj first.
CanvasGroup& EnsureGroup(SceneObject& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return *group;
    return object.AddComponent<CanvasGroup>();
}

platform::TweenRunner& Tweens() { return platform::Engine::Current().tweens; }

// Fields not set here keep the defaults of TweenSettings, so the result has no callback until
// WithCallback adds one.
TweenSettings Settings(float time, TweenCurve curve, TweenLoop loop = TweenLoop::None) {
    TweenSettings s;
    s.duration = time;
    s.curve = curve;
    s.loop = loop;
    return s;
}

TweenSettings WithCallback(TweenSettings s, ExtensionMethods::Obj target, std::string method) {
    s.target = target;
    s.onComplete = std::move(method);
    return s;
}

// Builds on the form above and sets completeArg as well; the shorter form leaves that field at its
// default.
TweenSettings WithCallback(TweenSettings s, ExtensionMethods::Obj target, std::string method, int arg) {
    s = WithCallback(std::move(s), target, std::move(method));
    s.completeArg = arg;
    return s;
}

// The forms that slide between two objects show the object first and start it on the first one.
void SlideBetween(ExtensionMethods::Obj obj, ExtensionMethods::Obj startPosObj,
                  ExtensionMethods::Obj endPosObj, TweenSettings settings) {
    // MoveTo is given only an end position, so the object has to be put on its start first. The
    // end object's position is read here, once, and moving that object later does not redirect the
    // slide.
    obj->SetActive(true);
    obj->transform().SetPosition(startPosObj->transform().position());
    Tweens().MoveTo(*obj, endPosObj->transform().position(), std::move(settings));
}

void SlideTo(ExtensionMethods::Obj obj, ExtensionMethods::Obj startPosObj, ExtensionMethods::Vector3 position,
             TweenSettings settings) {
    obj->transform().SetPosition(startPosObj->transform().position());
    Tweens().MoveTo(*obj, position, std::move(settings));
}

void PopFrom(ExtensionMethods::Obj obj, float startScale, float endScale, TweenSettings settings) {
    obj->SetActive(true);
    // ScaleTo is given only the end scale, so the starting scale must be in place before the tween
    // begins.
    obj->transform().localScale = {startScale, startScale, startScale};
    Tweens().ScaleTo(*obj, {endScale, endScale, endScale}, std::move(settings));
}

void FadeOne(SceneObject& object, float startVal, float endVal, float time) {
    object.SetActive(true);
    Image& image = Need<Image>(object, "Image");
    image.SetRenderAlpha(startVal);
    // Fades from the alpha set just above. The last argument selects unscaled time, so the fade
    // goes on even when game time is slowed or stopped.
    image.CrossFadeAlpha(endVal, time, true);
}

}  // namespace

// Both touch flags change together and alpha is left alone, so an item that is switched off for
// touch looks the same as before.
void ExtensionMethods::EnableDrag(Obj obj, bool mode) {
    CanvasGroup& group = EnsureGroup(*obj);
    group.interactable = mode;
    group.blocksRaycasts = mode;
}

void ExtensionMethods::EnableDrag(const Objs& obj, bool mode) {
    for (const Obj& o : obj) EnableDrag(o, mode);
}

// Hides through alpha and leaves the active flag as it is. Both touch flags are overwritten too,
// so showing an object undoes an earlier EnableDrag(false); call EnableDrag afterwards if it
// should stay untouchable.
void ExtensionMethods::VisibleObj(Obj obj, bool mode) {
    CanvasGroup& group = EnsureGroup(*obj);
    group.alpha = mode ? 1.0f : 0.0f;
    group.interactable = mode;
    group.blocksRaycasts = mode;
}

void ExtensionMethods::VisibleObj(const Objs& obj, bool mode) {
    for (const Obj& o : obj) VisibleObj(o, mode);
}

float ExtensionMethods::getAlpha(Obj obj) { return Need<CanvasGroup>(*obj, "CanvasGroup").alpha; }

// Alphas of 1, 1 and 0 give 2, and an empty list gives 0. With no negative alphas, a sum of 0
// means that every entry is fully faded.
float ExtensionMethods::getAlpha(const Objs& obj) {
    float sum = 0;
    for (const Obj& o : obj) sum += getAlpha(o);
    return sum;
}

// Changes alpha only: unlike VisibleObj, fading to 0 here leaves the group's touch flags as they
// were.
void ExtensionMethods::setAlpha(Obj obj, float alpha) {
    Need<CanvasGroup>(*obj, "CanvasGroup").alpha = alpha;
}

void ExtensionMethods::setAlpha(const Objs& obj, float alpha) {
    for (const Obj& o : obj) setAlpha(o, alpha);
}

// Sets the image's own alpha, the one FadeTo works on. getAlpha reads the canvas group instead and
// does not report this value.
void ExtensionMethods::SetRenderAlpha(Obj obj, float value) {
    Need<Image>(*obj, "Image").SetRenderAlpha(value);
}

void ExtensionMethods::Active(const Objs& obj, bool mode) {
    // The other list helpers use their entries without this test, so a list with gaps belongs here
    // only.
    for (const Obj& o : obj)
        if (o) o->SetActive(mode);
}

void ExtensionMethods::SetPositionAndVisible(Obj obj, Obj targetObj, bool visible) {
    obj->transform().SetPosition(targetObj->transform().position());
    obj->SetActive(visible);
}

void ExtensionMethods::HAdHideAndSetDefaultPos(Obj obj) { HAdHideAndSetPos(obj, {-370, -180}); }

// The position is an anchored one, relative to the object's anchors, not a world position as in
// SetPositionAndVisible.
void ExtensionMethods::HAdHideAndSetPos(Obj obj, Vector2 pos) {
    obj->transform().SetAnchoredPosition(pos);
    obj->SetActive(false);
}

// Moves obj under the pointer; despite the name, nothing is returned.
void ExtensionMethods::getMousePosition(Obj obj) {
    // 100 units in front of the camera is the canvases' plane.
    const Vector2 pointer = platform::Engine::Current().input.mousePosition();
    // The camera is looked up by name on each call, in the world of obj, so renaming that scene
    // object makes this throw.
    const auto& camera = Need<platform::Camera>(FindNamed(*obj, "Main Camera"), "Camera");
    obj->transform().SetPosition(camera.ScreenToWorldPoint({pointer.x, pointer.y, 100}));
}

// Measures in all three axes, so a difference in z counts here although CheckHit ignores it.
float ExtensionMethods::getDistance(Obj obj, Obj targetObj) {
    return Vector3::Distance(obj->transform().position(), targetObj->transform().position());
}

// A box test around the target, in world units, where maxX and maxY are half the box's width and
// height. The comparison is strict: with maxX 50, an x offset of 49 can hit and one of 50 misses,
// and a limit of 0 never hits.
bool ExtensionMethods::CheckHit(Obj obj, Obj targetObj, float maxX, float maxY) {
    const Vector3 a = obj->transform().position();
    const Vector3 b = targetObj->transform().position();
    return std::abs(b.x - a.x) < maxX && std::abs(b.y - a.y) < maxY;
}

ExtensionMethods::Vector3 ExtensionMethods::GetPosition(Obj obj) { return obj->transform().position(); }

ExtensionMethods::Vector3 ExtensionMethods::GetLocalPosition(Obj obj) {
    return obj->transform().localPosition;
}

void ExtensionMethods::SetPosition(Obj obj, Vector3 Pos) { obj->transform().SetPosition(Pos); }

void ExtensionMethods::SetPosition(Obj obj, float posX, float posY, float posZ) {
    SetPosition(obj, Vector3{posX, posY, posZ});
}

void ExtensionMethods::SetPosition(Obj obj, Obj targetObj) {
    SetPosition(obj, targetObj->transform().position());
}

void ExtensionMethods::SetLocalPosition(Obj obj, Vector3 Pos) { obj->transform().localPosition = Pos; }

void ExtensionMethods::SetLocalPosition(Obj obj, float posX, float posY, float posZ) {
    SetLocalPosition(obj, Vector3{posX, posY, posZ});
}

// Copies the numbers relative to the parent, so the two objects land on the same spot only if
// their parents are placed alike.
void ExtensionMethods::SetLocalPosition(Obj obj, Obj targetObj) {
    SetLocalPosition(obj, targetObj->transform().localPosition);
}

// Adds to the current world position, so repeated calls add up; z is kept.
void ExtensionMethods::ObjectOffset(Obj obj, float x, float y) {
    obj->transform().SetPosition(obj->transform().position() + Vector3{x, y, 0});
}

ExtensionMethods::Vector3 ExtensionMethods::GetScale(Obj obj) { return obj->transform().localScale; }

ExtensionMethods::Vector3 ExtensionMethods::GetScale(const Objs& obj) {
    Vector3 sum;
    for (const Obj& o : obj) sum = sum + GetScale(o);
    return sum;
}

void ExtensionMethods::SetScale(Obj obj, float scaleValue) {
    SetScale(obj, scaleValue, scaleValue, scaleValue);
}

void ExtensionMethods::SetScale(Obj obj, float scaleValueX, float scaleValueY, float scaleValueZ) {
    obj->transform().localScale = {scaleValueX, scaleValueY, scaleValueZ};
}

// Copies the local scale only; differently scaled parents still make the two objects appear in
// different sizes.
void ExtensionMethods::SetScale(Obj obj, Obj targetObj) {
    obj->transform().localScale = targetObj->transform().localScale;
}

void ExtensionMethods::SetRotation(Obj obj, float rotValueX, float rotValueY, float rotValueZ) {
    obj->transform().SetEulerAngles({rotValueX, rotValueY, rotValueZ});
}

void ExtensionMethods::SetRotation(Obj obj, Obj targetObj) {
    obj->transform().SetEulerAngles(targetObj->transform().eulerAngles());
}

void ExtensionMethods::SetPivot(Obj obj, Obj targetObj) {
    obj->transform().SetPivot(targetObj->transform().pivot());
}

// The list must already have a slot for each child, since at() throws std::out_of_range on a
// shorter one. Three children put into five slots fill 0 to 2 and leave 3 and 4 as they were.
void ExtensionMethods::getObjectsFromGroup(Objs& obj, Obj objGroup) {
    const auto& children = objGroup->transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) obj.at(i) = children[i];
}

// The same operation with the arguments the other way round: here the group comes first.
void ExtensionMethods::getObjectsFromGroup(Obj obj, Objs& objArr) { getObjectsFromGroup(objArr, obj); }

int ExtensionMethods::Length(Obj obj) { return obj->transform().childCount(); }

ExtensionMethods::Obj ExtensionMethods::SetSprite(Obj obj, const platform::Sprite& spr, float ratio,
                                                  bool visible) {
    // Checked before anything is changed, so a missing sprite leaves the object's image, size and
    // active flag untouched.
    if (!spr) throw platform::MissingReference("no sprite given for '" + obj->name + "'");
    Need<Image>(*obj, "Image").sprite = spr;
    // The rect follows the sprite's bounds: bounds of 1.5 by 2 with ratio 100 give a size of 150
    // by 200.
    obj->transform().SetSizeDelta(spr->Bounds() * ratio);
    obj->SetActive(visible);
    return obj;
}

const ExtensionMethods::Objs& ExtensionMethods::SetSprite(const Objs& obj, const platform::Sprite& spr,
                                                          float ratio, bool visible) {
    for (const Obj& o : obj) SetSprite(o, spr, ratio, visible);
    return obj;
}

// Like SetSprite with a ratio of 100, except that the active flag is left alone.
ExtensionMethods::Obj ExtensionMethods::ChangSprite(Obj obj, const platform::Sprite& spr) {
    if (!spr) throw platform::MissingReference("no sprite given for '" + obj->name + "'");
    Need<Image>(*obj, "Image").sprite = spr;
    obj->transform().SetSizeDelta(spr->Bounds() * 100);
    return obj;
}

platform::Sprite ExtensionMethods::GetSprite(Obj obj) { return Need<Image>(*obj, "Image").sprite; }

void ExtensionMethods::SetColor(Obj obj, platform::Color targetColor) {
    Need<Image>(*obj, "Image").color = targetColor;
}

void ExtensionMethods::FillValue(Obj obj, float fillValue) {
    Need<Image>(*obj, "Image").SetFillAmount(fillValue);
}

void ExtensionMethods::Play(Obj obj, std::string_view StateName, bool Visible) {
    obj->SetActive(Visible);
    auto& animator = Need<platform::Animator>(*obj, "Animator");
    // EnableAnimation(false) may have switched the animator off earlier, so it is switched on
    // again before the state is played.
    animator.SetEnabled(true);
    animator.Play(StateName);
}

void ExtensionMethods::EnableAnimation(Obj obj, bool mode) {
    Need<platform::Animator>(*obj, "Animator").SetEnabled(mode);
}

void ExtensionMethods::PlayRewardParticle(Obj obj) {
    // One particle object serves every caller: it is moved to obj and played, so a second reward
    // soon after moves the same object again.
    SceneObject& particle = FindNamed(*obj, "Reward Particle");
    particle.transform().SetPosition(obj->transform().position());
    Need<platform::ParticleSystem>(particle, "ParticleSystem").Play();
}

void ExtensionMethods::FadeTo(Obj obj, float startVal, float endVal, float time) {
    FadeOne(*obj, startVal, endVal, time);
}

void ExtensionMethods::FadeTo(const Objs& obj, float startVal, float endVal, float time) {
    for (const Obj& o : obj) FadeOne(*o, startVal, endVal, time);
}

// The curve is linear and no callback is set; a caller that must act on arrival uses one of the
// forms with ScriptRef.
void ExtensionMethods::moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time) {
    SlideBetween(obj, startPosObj, endPosObj, Settings(time, TweenCurve::Linear));
}

void ExtensionMethods::moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time, Obj ScriptRef,
                              std::string onComplete) {
    SlideBetween(obj, startPosObj, endPosObj,
                 WithCallback(Settings(time, TweenCurve::Linear), ScriptRef, std::move(onComplete)));
}

void ExtensionMethods::moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time, Obj ScriptRef,
                              std::string onComplete, int paramInt) {
    SlideBetween(
        obj, startPosObj, endPosObj,
        WithCallback(Settings(time, TweenCurve::Linear), ScriptRef, std::move(onComplete), paramInt));
}

void ExtensionMethods::moveTo(Obj obj, Obj startPosObj, Vector3 Position, float time) {
    SlideTo(obj, startPosObj, Position, Settings(time, TweenCurve::Linear));
}

void ExtensionMethods::moveTo(Obj obj, Obj startPosObj, Vector3 Position, float time, Obj ScriptRef,
                              std::string onComplete) {
    SlideTo(obj, startPosObj, Position,
            WithCallback(Settings(time, TweenCurve::Linear), ScriptRef, std::move(onComplete)));
}

// The same sequence as moveTo, including showing the object; only the curve differs.
void ExtensionMethods::moveToSpring(Obj obj, Obj startPosObj, Obj endPosObj, float time) {
    SlideBetween(obj, startPosObj, endPosObj, Settings(time, TweenCurve::Spring));
}

void ExtensionMethods::moveToSpring(Obj obj, Obj startPosObj, Obj endPosObj, float time, Obj ScriptRef,
                                    std::string onComplete) {
    SlideBetween(obj, startPosObj, endPosObj,
                 WithCallback(Settings(time, TweenCurve::Spring), ScriptRef, std::move(onComplete)));
}

void ExtensionMethods::arrowhandAnim(Obj obj, Obj startPosObj, Obj endPosObj, float time) {
    SlideBetween(obj, startPosObj, endPosObj, Settings(time, TweenCurve::Linear, TweenLoop::Loop));
}

void ExtensionMethods::arrowhandAnim(Obj obj, Obj startPosObj, Vector3 endPosition, float time) {
    // SlideTo does not touch the active flag, so this form has to show the hand itself; the form
    // above gets that from SlideBetween.
    obj->SetActive(true);
    SlideTo(obj, startPosObj, endPosition, Settings(time, TweenCurve::Linear, TweenLoop::Loop));
}

void ExtensionMethods::resetObjPos(Obj obj, Vector3 Position, bool /*HideAfterAnim*/) {
    // The object is its own start, so the first placement changes nothing and the slide begins
    // where it stands. Position is a world position.
    moveTo(obj, obj, Position, 0.3f);
}

// The x and y angles are given as 0, so an object tilted about those axes is turned flat as well.
// The curve moves fast at first and slows towards the end.
void ExtensionMethods::RotateTo(Obj obj, float /*startRotation*/, float endRotation, float time) {
    Tweens().RotateTo(*obj, {0, 0, endRotation}, Settings(time, TweenCurve::EaseOutExpo));
}

// Starts from the current scale and leaves the active flag alone; popUp sets a starting scale and
// shows the object.
void ExtensionMethods::scaleTo(Obj obj, float x, float y, float z, float time) {
    Tweens().ScaleTo(*obj, {x, y, z}, Settings(time, TweenCurve::Linear));
}

void ExtensionMethods::scaleTo(Obj obj, float x, float y, float z, float time, Obj ScriptRef,
                               std::string onComplete) {
    Tweens().ScaleTo(*obj, {x, y, z},
                     WithCallback(Settings(time, TweenCurve::Linear), ScriptRef, std::move(onComplete)));
}

void ExtensionMethods::scaleTo(Obj obj, float x, float y, float z, float time, Obj ScriptRef,
                               std::string onComplete, int paramInt) {
    Tweens().ScaleTo(
        *obj, {x, y, z},
        WithCallback(Settings(time, TweenCurve::Linear), ScriptRef, std::move(onComplete), paramInt));
}

// Swings back and forth between the current scale and the given one until the tween is stopped.
void ExtensionMethods::scaleToLoop(Obj obj, float x, float y, float z, float time) {
    Tweens().ScaleTo(*obj, {x, y, z}, Settings(time, TweenCurve::Linear, TweenLoop::PingPong));
}

void ExtensionMethods::popUp(Obj obj, float StartScale, float endScale, float time) {
    PopFrom(obj, StartScale, endScale, Settings(time, TweenCurve::Spring));
}

void ExtensionMethods::popUp(Obj obj, float StartScale, float endScale, float time, Obj ScriptRef,
                             std::string onComplete) {
    PopFrom(obj, StartScale, endScale,
            WithCallback(Settings(time, TweenCurve::Spring), ScriptRef, std::move(onComplete)));
}

// The tween belongs to obj but does not change it by itself: the running value goes to the
// onUpdate method on ScriptRef, which has to apply it.
void ExtensionMethods::ValueUpdate(Obj obj, float fromValue, float toValue, float time, Obj ScriptRef,
                                   std::string onUpdate, std::string onComplete) {
    Tweens().ValueTo(*obj, fromValue, toValue,
                     WithCallback(Settings(time, TweenCurve::Linear), ScriptRef, std::move(onComplete)),
                     std::move(onUpdate));
}

void ExtensionMethods::ValueUpdate(Obj obj, float fromValue, float toValue, float time, Obj ScriptRef,
                                   std::string onUpdate) {
    TweenSettings s = Settings(time, TweenCurve::Linear);
    // Needed even without a completion callback, because the target is how the tween learns which
    // object has the onUpdate method.
    s.target = ScriptRef;
    Tweens().ValueTo(*obj, fromValue, toValue, std::move(s), std::move(onUpdate));
}

void ExtensionMethods::HideHand(Obj obj) {
    // The hand hint loops without end, so it has to be stopped here. StopAll is given the object
    // and not one tween, so other tweens running on it end too.
    Tweens().StopAll(*obj);
    obj->SetActive(false);
}

// Maps the range onto 0..1 without clamping: with limits 10 and 20, a Value of 15 gives 0.5 and 25
// gives 1.5. The two limits must differ, as their difference is the divisor.
float ExtensionMethods::SetRange(Obj /*obj*/, float Value, float orgStartLimit, float orgEndLimit) {
    return (Value - orgStartLimit) / (orgEndLimit - orgStartLimit);
}

// Also unclamped, and the new range may run downwards: 12 from 10..20 onto 1..0 gives 2 * -1 / 10
// + 1 = 0.8. The original limits must differ.
float ExtensionMethods::SetRange(Obj /*obj*/, float Value, float orgStartLimit, float orgEndLimit,
                                 float newStartLimit, float newEndLimit) {
    return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) +
           newStartLimit;
}

// A negative maxN, or 0 with an empty array, changes nothing. A maxN above the array's size throws
// std::out_of_range once the array is full, and elements past maxN keep their values.
std::vector<int>& ExtensionMethods::GenerateRandArray(std::vector<int>& ary, int maxN) {
    if (maxN == 0) maxN = static_cast<int>(ary.size());
    if (maxN <= 0) return ary;
    std::vector<int> pool;
    pool.reserve(static_cast<std::size_t>(maxN));
    for (int i = 0; i < maxN; ++i) pool.push_back(i);
    platform::Random& random = platform::Engine::Current().world.random;
    for (int i = 0; i < maxN; ++i) {
        // Each drawn number leaves the pool, so none comes up twice. From {0, 1, 2, 3}, k = 2
        // stores 2 and leaves {0, 1, 3}; k = 2 again then stores 3. This relies on Range never
        // returning its upper bound, which would index past the end.
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
        ary.at(static_cast<std::size_t>(i)) = pool[k];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return ary;
}

std::vector<int>& ExtensionMethods::ShuffleArray(std::vector<int>& ary) {
    // Draws come from a copy because ary is overwritten as the loop runs. Values that occur twice
    // still occur twice afterwards, and an empty array stays empty.
    std::vector<int> pool = ary;
    platform::Random& random = platform::Engine::Current().world.random;
    for (int& slot : ary) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
        slot = pool[k];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return ary;
}

void ExtensionMethods::BoolControl(std::vector<bool>& obj, bool mode) { obj.assign(obj.size(), mode); }

std::vector<bool>& ExtensionMethods::CheckLevels(std::vector<bool>& obj, std::string_view levelName) {
    const std::string flags = platform::Prefs::GetString(levelName, "");
    // The stored string decides how many entries are written: "101" sets the first three to true,
    // false, true and leaves later ones alone. A string longer than the list makes at() throw
    // std::out_of_range.
    for (std::size_t i = 0; i < flags.size(); ++i) obj.at(i) = flags[i] != '0';
    return obj;
}

// True when the name starts with an ASCII digit: "3_apple" passes, "apple3" does not. The empty
// test comes first so that an empty name gives false.
bool ExtensionMethods::NameCheck(Obj obj) {
    const std::string& name = obj->name;
    return !name.empty() && name[0] >= '0' && name[0] <= '9';
}
