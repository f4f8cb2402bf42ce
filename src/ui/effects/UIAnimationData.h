/*
 * Keeps the data of an animation apart from whatever plays it. AnimationBase holds the target, the
 * progress, the callbacks and an optional snapshot of the transform; UIAnimationDataBase adds the
 * times and a typed list of values; the structs derived from it give that list a fitting name and
 * most add access to the target that tolerates its absence. Nothing here advances time or changes
 * Status, so a player has to write the progress that the queries read. AnimationCurveData and
 * FadeData stand apart from that hierarchy.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/time/Task.h"

// Records that describe animations of position, rotation, scale, fade and sprites. No screen makes or plays them; the
// tweens of engine/time/Tween.h do that work.
namespace Lumenfall {

class CanvasGroup;
class Image;

enum class UIAnimationType {
  Null = 0,
  Position = 2,
  Rotation = 4,
  Scale = 8,
  Fade = 16,
  UISprite = 32,
  SpriteRenderer = 64
};
// Values are separate bits, because Status can hold several at once: started and playing is 2 + 4
// = 6, started and ended is 2 + 64 = 66. A new state needs the next free power of two.
enum class UIAnimationProgress { Idle = 0, Start = 2, Playing = 4, Pause = 8, Resume = 16, Stop = 32, End = 64 };
// Plain numbers, not bits: LoopByCount is 3, which is also Loop and PingPang combined, so compare
// these for equality.
enum class UIAnimationMode { Onece = 0, Loop = 1, PingPang = 2, LoopByCount = 3, PintPangByCount = 4 };
// The numbers differ from those of UIAnimationMode, where Loop is 1 and not 2, so one must not be
// cast to the other.
enum class FadeMode { Null = 0, Loop = 2, PingPang = 4, Count = 8 };

class AnimationBase {
 public:
  using Callback = std::function<void(const std::any&)>;

  AnimationBase(Handle<Node> target, uint64_t id, UIAnimationMode mode, bool resumeDataByStop)
      : Target(target), ID(id), ResumeDataByStop(resumeDataByStop), Mode(mode) {
    // The snapshot is taken once, at construction, so the target must already stand where it is to
    // return to. Without a snapshot the cached rotation stays 0 and the scale 1.
    if (!ResumeDataByStop || !Target) return;
    CachePosition = Target->LocalPosition();
    CacheRotation = Target->Rotation();
    CacheScale = Target->Scale();
  }
  virtual ~AnimationBase() = default;

  // Does not look at ResumeDataByStop. On a record built without a snapshot it would write the
  // default values to the target, so the caller has to check the flag.
  void ResumeTransformData() const {
    if (!Target) return;
    Target->SetLocalPosition(CachePosition);
    Target->SetRotation(CacheRotation);
    Target->SetScale(CacheScale);
  }

  // Needs the Start bit as well: 66 is over, but 64 alone is not.
  bool IsOver() const {
    return Has(UIAnimationProgress::Start) && (Has(UIAnimationProgress::End) || Has(UIAnimationProgress::Stop));
  }
  // Pausing does not end it: started and paused, 2 + 8 = 10, still counts.
  bool IsStartAndNotOver() const {
    return Has(UIAnimationProgress::Start) && !Has(UIAnimationProgress::Stop) && !Has(UIAnimationProgress::End);
  }
  bool IsRuning() const { return IsStartAndNotOver(); }
  // The exact opposite of IsStartAndNotOver. Status 0 gives true, 2 gives false, and 34, started
  // and stopped, gives true.
  bool IsNotStartOrEnd() const {
    return Has(UIAnimationProgress::Start) && !Has(UIAnimationProgress::End) ? Has(UIAnimationProgress::Stop) : true;
  }

  Handle<Node> Target;
  uint64_t ID = 0;
  float Percent = 0;
  float TimerScale = 1;
  Task Routine;
  // Each may be empty, and calling an empty std::function throws, so test it before the call.
  Callback DOnStart, DOnPlaying, DOnEnd, DOnPause, DOnResume, DOnStop;
  Vec2 CachePosition;
  Vec2 CacheScale{1, 1};
  float CacheRotation = 0;
  bool ResumeDataByStop = false;
  UIAnimationMode Mode = UIAnimationMode::Onece;
  UIAnimationProgress Status = UIAnimationProgress::Idle;
  UIAnimationType Type = UIAnimationType::Null;

 private:
  // Idle is 0 and has no bit, so asking for it gives false whatever Status holds.
  bool Has(UIAnimationProgress flag) const { return (static_cast<int>(Status) & static_cast<int>(flag)) != 0; }
};

template <class T>
class UIAnimationDataBase : public AnimationBase {
 public:
  // Takes the id before the target, the other way round from AnimationBase. TList starts empty and
  // is filled afterwards.
  UIAnimationDataBase(uint64_t id, Handle<Node> target, std::vector<float> timeList, UIAnimationMode mode,
                      bool resumeDataByStop)
      : AnimationBase(target, id, mode, resumeDataByStop), TimeList(std::move(timeList)) {}

  bool Pause = false;
  uint32_t Count = 0;
  std::vector<float> TimeList;
  std::vector<T> TList;
};

struct FadeAnimationData : UIAnimationDataBase<float> {
  using UIAnimationDataBase::UIAnimationDataBase;
  // A reference to the shared list, so changes through it change the record.
  std::vector<float>& FadeList() { return TList; }
  Handle<CanvasGroup> MyCanvasGroup;
};

// The target's position, read from it and written to it; nothing without a target.
struct PositionAnimationData : UIAnimationDataBase<Vec2> {
  using UIAnimationDataBase::UIAnimationDataBase;
  std::vector<Vec2>& PositionList() { return TList; }
  // An empty optional tells a missing target from one that lies at 0, 0.
  std::optional<Vec2> LocalPosition() const { return Target ? std::optional(Target->LocalPosition()) : std::nullopt; }
  void SetLocalPosition(Vec2 position) const {
    if (Target) Target->SetLocalPosition(position);
  }
  // World coordinates, whereas LocalPosition is relative to the parent.
  std::optional<Vec2> Position() const { return Target ? std::optional(Target->WorldPosition()) : std::nullopt; }
  void SetPosition(Vec2 position) const {
    if (Target) Target->SetWorldPosition(position);
  }
};

// Rotations are in degrees; the screen turns only about the axis towards the player.
struct RotationAnimationData : UIAnimationDataBase<float> {
  using UIAnimationDataBase::UIAnimationDataBase;
  std::vector<float>& RotationList() { return TList; }
  std::optional<float> LocalRotation() const { return Target ? std::optional(Target->Rotation()) : std::nullopt; }
  void SetLocalRotation(float degrees) const {
    if (Target) Target->SetRotation(degrees);
  }
};

struct ScaleAnimationData : UIAnimationDataBase<Vec2> {
  using UIAnimationDataBase::UIAnimationDataBase;
  std::vector<Vec2>& ScaleList() { return TList; }
  std::optional<Vec2> LocalScale() const { return Target ? std::optional(Target->Scale()) : std::nullopt; }
  void SetLocalScale(Vec2 scale) const {
    if (Target) Target->SetScale(scale);
  }
};

// A picture that turns through its sprites, without a list of times.
struct SpriteAnimationData : UIAnimationDataBase<SpriteRef> {
  // Passes an empty TimeList to the base.
  SpriteAnimationData(uint64_t id, Handle<Node> target, Handle<Image> image, UIAnimationMode mode,
                      bool resumeDataByStop)
      : UIAnimationDataBase(id, target, {}, mode, resumeDataByStop), MyImage(image) {}
  std::vector<SpriteRef>& SpriteList() { return TList; }
  float Speed = 0.05f;
  bool SetNativeSize = true;
  Handle<Image> MyImage;
};

// A curve is given by its keys: times from 0 to 1 and the values there.
struct AnimationCurveData {
  uint64_t ID = 0;
  Handle<Node> Target;
  UIAnimationType AnimationType = UIAnimationType::Null;
  UIAnimationMode AnimationMode = UIAnimationMode::Onece;
  std::vector<std::pair<float, float>> Curve;
};

struct FadeData {
  // The braces fill members by position, so ID and Routine must stay the first two. The rest fall
  // back to their initialisers: Speed 1, Mode PingPang, Run true. The temporary is complete before
  // it is assigned, so the task is moved out and back in.
  void Reset() { *this = FadeData{ID, std::move(Routine)}; }

  uint64_t ID = 0;
  Task Routine;
  float FadeValue = 0;
  float Speed = 1;
  FadeMode Mode = FadeMode::PingPang;
  int Count = 0;
  bool Run = true;
  bool Pause = false;
};

}  // namespace Lumenfall
