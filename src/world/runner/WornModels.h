// The models a runner wears for its power-ups: the board, the sneakers' two shoes, the magnet,
// the jetpack and the hoverbike's cable. A model taken off is switched off where it is, on its
// bone, and shown again the next time, so that steady play makes none; the copies are children
// of the runner, so they live and die with it (a runner kept from run to run keeps them).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Ref.h"

class WornModels {
 public:
  enum class Kind : std::uint8_t { skis, shoeLeft, shoeRight, magnet, rocket, cable };
  static constexpr std::size_t kKinds = 6;

  WornModels() = default;
  WornModels(const WornModels&) = default;
  // A runner reset in place for the next run (GameObject::ResetCopy assigns its template's state)
  // keeps the models it made: they are still its children, taken off.
  WornModels& operator=(const WornModels&) { return *this; }
  // The same kinds kept and worn (the copies themselves are each runner's own).
  friend bool operator==(const WornModels& a, const WornModels& b) {
    for (std::size_t i = 0; i < kKinds; ++i) {
      const auto kind = static_cast<Kind>(i);
      if ((a.Kept(kind) != nullptr) != (b.Kept(kind) != nullptr) || (a.Worn(kind) != nullptr) != (b.Worn(kind) != nullptr))
        return false;
    }
    return true;
  }

  // The model's object name on the runner ("Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket",
  // "Cable").
  static std::string_view NameOf(Kind kind);

  // Shows the model of `kind` made from `templ` on the bone that the template's rule for
  // `codeBody` names, posed (and scaled) by the rule: the kept copy when it was made from `templ`,
  // else a new copy (a kept copy of another template goes at once). nullptr when the template has
  // no rule for the body or `wearer` lacks the bone: the runner goes without the model.
  platform::GameObject* Wear(platform::GameObject& wearer, std::string_view codeBody,
                             const platform::GameObject& templ, Kind kind);
  // Makes the copy in advance, not shown (nothing when a copy of `templ` is kept already).
  void Keep(platform::GameObject& wearer, std::string_view codeBody, const platform::GameObject& templ, Kind kind);
  // Switches the model off; returns it when it was worn, else nullptr.
  platform::GameObject* TakeOff(Kind kind);
  void TakeOffAll();
  // The model while it is worn, else nullptr.
  platform::GameObject* Worn(Kind kind) const;
  // The kept copy, worn or not (nullptr when none is kept).
  platform::GameObject* Kept(Kind kind) const { return slots_[Index(kind)].model.Get(); }

 private:
  struct Slot {
    platform::Ref<platform::GameObject> model{"worn model"};
    platform::Handle madeFrom;  // the template's identity (a later object in its slot differs)
  };
  static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
  // The kept copy of `templ` posed on its bone again, or a new one; nullptr as for Wear.
  platform::GameObject* CopyOnBone(platform::GameObject& wearer, std::string_view codeBody,
                                   const platform::GameObject& templ, Kind kind);

  std::array<Slot, kKinds> slots_{};
};
