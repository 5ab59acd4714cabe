// The time panel of one running timed power-up: keeps the power-up's duration in physics steps,
// shrinks its bar, and when the time is up closes, ends the power-up on the runner and lets the
// panels above it in its column drop into its place. A panel with a pool goes back into it
// (switched off) at the end of the frame it is removed in, instead of being destroyed.
#pragma once

#include "state/TypeItems.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class PanelShowUseItem : public platform::ComponentT<PanelShowUseItem> {
 public:
  // The downward push that makes a panel drop down its column until it rests on the panel below
  // or on the column's floor.
  static constexpr platform::Vec2 kDropPush{1.0f, -7000.0f};
  // Seconds between the closing animation's start and the panel's removal.
  static constexpr float kCloseSeconds = 0.3f;

  PanelShowUseItem() = default;
  PanelShowUseItem(int slot, TypeItems codeItem, platform::Vec2 timeUse)
      : numberSlot(slot), codeItemNow(codeItem), timeUseItem(timeUse) {}

  const char* TypeName() const override { return "PanelShowUseItem"; }
  static void RegisterMethods(platform::MethodTable& t);

  int numberSlot = 0;                          // even: left column, odd: right; slot / 2 is the row
  TypeItems codeItemNow = TypeItems::coin;     // the power-up kind
  platform::Vec2 timeUseItem{0.0f};            // (shortest, longest) duration in seconds
  int totalTime = 0;                           // duration in physics steps
  int runTimeCool = 0;                         // steps counted
  platform::Ref<platform::Image> imgProgressBar{"imgProgressBar"};  // the "RunTime" bar, fill 1 -> 0
  bool handleContent = true;                   // run the power-up's end action when removed
  platform::Ref<platform::GameObject> pool{"pool"};  // where a removed panel waits to be shown again

  // A pooled panel shown again: the state of a new one for the slot, kind and duration, and its
  // Start runs again where a new panel's would (so its duration is drawn at the same point).
  void Reuse(int slot, TypeItems codeItem, platform::Vec2 timeUse);

  // A new duration: a whole number of seconds drawn from newTime, counted from zero. A close
  // already under way is called off, so a power-up taken again just before its panel goes keeps
  // running.
  void ResetTime(platform::Vec2 newTime);
  // Closes the panel at its next step, with or without the power-up's end action.
  void RemovePanel(bool handleContentInput);
  // Starts the closing animation; the panel goes kCloseSeconds later. Once per countdown.
  void SetClosePanel();
  // The end action of the kind (when handleContent), the column closing up, the removal.
  void DestroyPanel();
  // The push down the column, also given to the panels above a removed one.
  void DropDown();

  bool closing() const { return closing_; }
  // Removed: closed or gone at game over; it holds no slot and is destroyed or pooled.
  bool removed() const { return removed_; }
  // Into its pool at once (switched off), as at a run's reset; without a pool it is destroyed.
  void ReturnToPool();

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  bool MayCount() const;
  void RunEndAction() const;
  void CloseUpColumn() const;
  void DestroyAtGameOver();
  void Remove();

  bool closing_ = false;
  bool removed_ = false;
  bool returnPending_ = false;  // removed this frame: into the pool at the frame's end
};
