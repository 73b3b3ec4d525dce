#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

// The object helpers every step and screen uses: show and hide, drag on and off, place, scale, swap
// sprites, fade, follow the pointer, drop tests, and the few tweens the game knows. Stateless.
// Like the rest of the game code they trust their callers: an object without the component a helper
// needs is an error thrown to the engine, which logs it with the calling method.
class ExtensionMethods {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;

    // Visibility and interaction. EnableDrag and VisibleObj add the canvas group an object lacks.
    static void EnableDrag(Obj obj, bool mode);
    static void EnableDrag(const Objs& obj, bool mode);
    static void VisibleObj(Obj obj, bool mode);
    static void VisibleObj(const Objs& obj, bool mode);
    static float getAlpha(Obj obj);
    // The sum, not the mean.
    static float getAlpha(const Objs& obj);
    static void setAlpha(Obj obj, float alpha);
    static void setAlpha(const Objs& obj, float alpha);
    static void SetRenderAlpha(Obj obj, float value);
    // Missing entries are skipped.
    static void Active(const Objs& obj, bool mode);
    static void SetPositionAndVisible(Obj obj, Obj targetObj, bool visible);
    static void HAdHideAndSetDefaultPos(Obj obj);
    static void HAdHideAndSetPos(Obj obj, Vector2 pos);

    // Transforms.
    static void getMousePosition(Obj obj);
    static float getDistance(Obj obj, Obj targetObj);
    static bool CheckHit(Obj obj, Obj targetObj, float maxX, float maxY);
    static Vector3 GetPosition(Obj obj);
    static Vector3 GetLocalPosition(Obj obj);
    static void SetPosition(Obj obj, Vector3 Pos);
    static void SetPosition(Obj obj, float posX, float posY, float posZ);
    static void SetPosition(Obj obj, Obj targetObj);
    static void SetLocalPosition(Obj obj, Vector3 Pos);
    static void SetLocalPosition(Obj obj, float posX, float posY, float posZ);
    static void SetLocalPosition(Obj obj, Obj targetObj);
    static void ObjectOffset(Obj obj, float x, float y);
    static Vector3 GetScale(Obj obj);
    // The component-wise sum.
    static Vector3 GetScale(const Objs& obj);
    static void SetScale(Obj obj, float scaleValue);
    static void SetScale(Obj obj, float scaleValueX, float scaleValueY, float scaleValueZ);
    static void SetScale(Obj obj, Obj targetObj);
    static void SetRotation(Obj obj, float rotValueX, float rotValueY, float rotValueZ);
    static void SetRotation(Obj obj, Obj targetObj);
    static void SetPivot(Obj obj, Obj targetObj);
    // obj[i] := child i of objGroup.
    static void getObjectsFromGroup(Objs& obj, Obj objGroup);
    // objArr[i] := child i of obj.
    static void getObjectsFromGroup(Obj obj, Objs& objArr);
    static int Length(Obj obj);

    // Sprites and images.
    static Obj SetSprite(Obj obj, const platform::Sprite& spr, float ratio, bool visible);
    static const Objs& SetSprite(const Objs& obj, const platform::Sprite& spr, float ratio, bool visible);
    static Obj ChangSprite(Obj obj, const platform::Sprite& spr);
    static platform::Sprite GetSprite(Obj obj);
    static void SetColor(Obj obj, platform::Color targetColor);
    static void FillValue(Obj obj, float fillValue);

    // Animators and effects.
    static void Play(Obj obj, std::string_view StateName, bool Visible);
    static void EnableAnimation(Obj obj, bool mode);
    static void PlayRewardParticle(Obj obj);
    // The UI's own cross-fade on unscaled time, not a tween.
    static void FadeTo(Obj obj, float startVal, float endVal, float time);
    static void FadeTo(const Objs& obj, float startVal, float endVal, float time);

    // Tweens. Callbacks are method names called on the components of ScriptRef.
    static void moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time);
    static void moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time, Obj ScriptRef,
                       std::string onComplete);
    static void moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time, Obj ScriptRef,
                       std::string onComplete, int paramInt);
    // Unlike the forms with an end object, these leave the active flag alone.
    static void moveTo(Obj obj, Obj startPosObj, Vector3 Position, float time);
    static void moveTo(Obj obj, Obj startPosObj, Vector3 Position, float time, Obj ScriptRef,
                       std::string onComplete);
    static void moveToSpring(Obj obj, Obj startPosObj, Obj endPosObj, float time);
    static void moveToSpring(Obj obj, Obj startPosObj, Obj endPosObj, float time, Obj ScriptRef,
                             std::string onComplete);
    // The hand hint: slides from start to end, over and over, until HideHand.
    static void arrowhandAnim(Obj obj, Obj startPosObj, Obj endPosObj, float time);
    // The same hint ending at a point: where the finger must go when what counts is off the finger.
    static void arrowhandAnim(Obj obj, Obj startPosObj, Vector3 endPosition, float time);
    // From wherever the object is now, in 0.3 s; it stays visible whatever HideAfterAnim says.
    static void resetObjPos(Obj obj, Vector3 Position, bool HideAfterAnim);
    // Turns from the current rotation; startRotation has never been used.
    static void RotateTo(Obj obj, float startRotation, float endRotation, float time);
    static void scaleTo(Obj obj, float x, float y, float z, float time);
    static void scaleTo(Obj obj, float x, float y, float z, float time, Obj ScriptRef,
                        std::string onComplete);
    static void scaleTo(Obj obj, float x, float y, float z, float time, Obj ScriptRef, std::string onComplete,
                        int paramInt);
    static void scaleToLoop(Obj obj, float x, float y, float z, float time);
    static void popUp(Obj obj, float StartScale, float endScale, float time);
    static void popUp(Obj obj, float StartScale, float endScale, float time, Obj ScriptRef,
                      std::string onComplete);
    static void ValueUpdate(Obj obj, float fromValue, float toValue, float time, Obj ScriptRef,
                            std::string onUpdate, std::string onComplete);
    static void ValueUpdate(Obj obj, float fromValue, float toValue, float time, Obj ScriptRef,
                            std::string onUpdate);
    static void HideHand(Obj obj);

    // Numbers and arrays.
    static float SetRange(Obj obj, float Value, float orgStartLimit, float orgEndLimit);
    static float SetRange(Obj obj, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit,
                          float newEndLimit);
    // A random permutation of 0..maxN-1 into the first maxN elements; maxN 0 means the whole array.
    static std::vector<int>& GenerateRandArray(std::vector<int>& ary, int maxN);
    static std::vector<int>& ShuffleArray(std::vector<int>& ary);
    static void BoolControl(std::vector<bool>& obj, bool mode);
    // Reads the '0'/'1' flag string stored under levelName; '0' is false, any other character true.
    static std::vector<bool>& CheckLevels(std::vector<bool>& obj, std::string_view levelName);
    static bool NameCheck(Obj obj);
};
