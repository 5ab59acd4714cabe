/*
 * Simulates an advertising network with a small state machine for each slot. Load, Show and
 * CloseShown change state at once but only queue their reports. Each beforeUpdate phase then takes
 * the keys, advances loads, advances the shown advert and hands the queued reports to the slots'
 * listeners, so a listener never runs inside the call that caused its report. A full-screen advert
 * lives in shown_, one at a time, while other slots hold their place on the screen in their own
 * phase.
 */
#include "platform/HouseAds.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

namespace {

constexpr std::pair<HouseAdsBehaviour, std::string_view> kBehaviourNames[] = {
    {HouseAdsBehaviour::serves, "serves"},
    {HouseAdsBehaviour::loadFails, "load-fails"},
    {HouseAdsBehaviour::showFails, "show-fails"},
    {HouseAdsBehaviour::closedEarly, "closed-early"},
};

// Negative, NaN or absurd settings become a sane countdown.
float Seconds(float value, float fallback) { return value >= 0.0f && value <= 3600.0f ? value : fallback; }

}  // namespace

std::optional<HouseAdsBehaviour> HouseAdsBehaviourFromName(std::string_view name) {
  for (const auto& [behaviour, text] : kBehaviourNames)
    if (text == name) return behaviour;
  return std::nullopt;
}

std::string_view HouseAdsBehaviourName(HouseAdsBehaviour behaviour) {
  for (const auto& [value, text] : kBehaviourNames)
    if (value == behaviour) return text;
  // Reached only by a value outside the table, which then reads as the default behaviour.
  return "serves";
}

std::unique_ptr<Advertising> MakeAdvertising(std::string_view name, const HouseAdsOptions& options) {
  if (name == "none") return std::make_unique<NullAdvertising>();
  // "house" is not in the table, so it is matched here; "serves" gives the same network through
  // the lookup.
  const std::optional<HouseAdsBehaviour> behaviour =
      name == "house" ? std::optional(HouseAdsBehaviour::serves) : HouseAdsBehaviourFromName(name);
  if (!behaviour) return nullptr;
  HouseAdsOptions chosen = options;
  // The name wins over whatever behaviour the passed options held.
  chosen.behaviour = *behaviour;
  return std::make_unique<HouseAds>(chosen);
}

HouseAds::HouseAds(HouseAdsOptions options) : options_(options) {
  // Zero is accepted: such a load still finishes in a later OnPhase, not inside Load.
  options_.loadSeconds = Seconds(options_.loadSeconds, 0.5f);
  options_.videoSeconds = Seconds(options_.videoSeconds, 5.0f);
  options_.fullScreenSeconds = Seconds(options_.fullScreenSeconds, 4.0f);
  options_.earlyCloseSeconds = Seconds(options_.earlyCloseSeconds, 1.0f);
  // Show takes the next promotion modulo this count, so it must never be zero.
  options_.promotions = std::max(options_.promotions, 1);
  reports_.reserve(16);
  delivering_.reserve(16);
}

void HouseAds::Load(AdSlot slot, const std::string& unitId, AdListener listener) {
  Slot& s = At(slot);
  // Replaced before the phase check, so a second Load during a load or after it redirects the
  // coming reports without restarting anything.
  s.listener = std::move(listener);
  if (s.phase != Phase::empty) return;  // under way, loaded or on the screen already
  Log().debug("house ads: loading the {} for '{}'", AdSlotName(slot), EscapeForLog(unitId));
  s.phase = Phase::loading;
  s.loadTime = 0.0f;
}

bool HouseAds::IsLoaded(AdSlot slot) const { return At(slot).phase == Phase::loaded; }

bool HouseAds::Show(AdSlot slot) {
  Slot& s = At(slot);
  if (s.phase == Phase::onScreen) return false;
  if (s.phase != Phase::loaded) return false;
  const bool fullScreen = IsFullScreen(slot);
  // A full-screen advert is refused while another is up; the other slots may show beside it.
  if (options_.behaviour == HouseAdsBehaviour::showFails || (fullScreen && shown_)) {
    s.phase = Phase::empty;  // the advert is spent: a new one has to be loaded
    Queue(slot, AdEvent::failedToShow, shown_ ? "another advert is on the screen" : "the house advert could not be shown");
    return false;
  }
  // A full-screen slot is empty from the moment it shows, so its next advert can be loaded while
  // this one still counts down.
  s.phase = fullScreen ? Phase::empty : Phase::onScreen;
  if (fullScreen) {
    const float duration = slot == AdSlot::rewardedVideo ? options_.videoSeconds : options_.fullScreenSeconds;
    shown_ = HouseAdShown{slot, nextPromotion_, duration, 0.0f, false};
    // With 3 promotions the adverts show 0, 1, 2, then 0 again.
    nextPromotion_ = (nextPromotion_ + 1) % options_.promotions;
  }
  Queue(slot, AdEvent::opening);
  if (fullScreen) Queue(slot, AdEvent::started);
  return true;
}

void HouseAds::Hide(AdSlot slot) {
  Slot& s = At(slot);
  // Back to loaded, so the slot can be shown again without another Load.
  if (!IsFullScreen(slot) && s.phase == Phase::onScreen) s.phase = Phase::loaded;
}

void HouseAds::Destroy(AdSlot slot) {
  Slot& s = At(slot);
  s.phase = Phase::empty;
  s.listener = nullptr;
  if (shown_ && shown_->slot == slot) shown_.reset();
  // Undelivered reports go too, or a listener set by a later Load would hear about the destroyed
  // advert.
  std::erase_if(reports_, [slot](const Report& r) { return r.slot == slot; });
}

bool HouseAds::OnScreen(AdSlot slot) const { return At(slot).phase == Phase::onScreen; }

void HouseAds::CloseShown() {
  if (!shown_) return;
  // Queued before the reset, since the slot and the detail are read from shown_.
  Queue(shown_->slot, AdEvent::closed, shown_->rewarded ? "" : "closed before its end");
  shown_.reset();
}

void HouseAds::OnPhase(EnginePhase phase, float) {
  if (phase != EnginePhase::beforeUpdate) return;
  const float seconds = Time::UnscaledDeltaTime();
  // Keys come first, so Escape closes a video before this frame's time can earn its reward.
  // Deliver comes last, so whatever the steps above queue is heard in the same frame.
  TakeKeys();
  AdvanceLoads(seconds);
  AdvanceShown(seconds);
  Deliver();
}

// A full-screen advert owns the keys, as on a phone: the game under it hears none, and the back
// key closes it (a video closed so pays nothing).
void HouseAds::TakeKeys() {
  if (!shown_) return;
  Engine* engine = Engine::TryGet();
  InputSystem* input = engine ? engine->FindSystem<InputSystem>() : nullptr;
  if (input == nullptr) return;
  // Read before the presses are consumed, which clears this flag as well.
  const bool back = input->keyPressedThisFrame(Key::escape);
  input->ConsumeKeyPresses();
  if (back) CloseShown();
}

void HouseAds::AdvanceLoads(float seconds) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.phase != Phase::loading) continue;
    // With loadSeconds 0.5 and frames of 0.2 s the sum goes 0.2, 0.4, 0.6, so the load ends on the
    // third frame.
    s.loadTime += seconds;
    if (s.loadTime < options_.loadSeconds) continue;
    const bool fails = options_.behaviour == HouseAdsBehaviour::loadFails;
    s.phase = fails ? Phase::empty : Phase::loaded;
    Queue(static_cast<AdSlot>(i), fails ? AdEvent::failedToLoad : AdEvent::loaded, fails ? "no house advert to serve" : "");
  }
}

void HouseAds::AdvanceShown(float seconds) {
  if (!shown_) return;
  shown_->elapsed += seconds;
  // The early close applies only before the countdown's end. With 1 s and 5 s, a single 6 s frame
  // passes both, and the advert ends normally with its reward.
  if (options_.behaviour == HouseAdsBehaviour::closedEarly && shown_->elapsed >= options_.earlyCloseSeconds &&
      shown_->elapsed < shown_->duration) {
    CloseShown();
    return;
  }
  if (shown_->elapsed < shown_->duration) return;
  if (shown_->slot == AdSlot::rewardedVideo && !shown_->rewarded) {
    // Set before CloseShown, which picks its detail text from it; the listener hears rewarded
    // first, then closed.
    shown_->rewarded = true;
    Queue(AdSlot::rewardedVideo, AdEvent::rewarded);
  }
  CloseShown();
}

void HouseAds::Deliver() {
  if (reports_.empty()) return;
  delivering_.swap(reports_);  // a listener may load or show again: those report at the next frame
  for (const Report& report : delivering_) {
    const AdListener listener = At(report.slot).listener;  // a copy: the listener may replace itself
    // Looked up for each report, so a slot destroyed by an earlier listener in this loop is
    // skipped.
    if (!listener) continue;
    try {
      listener(report.event, report.detail);
    } catch (const std::exception& error) {
      Log().error("house ads: the {} listener failed: {}", AdSlotName(report.slot), error.what());
    }
  }
  // Must be empty before the next swap, or these reports would return to the queue and be
  // delivered twice.
  delivering_.clear();
}

}  // namespace platform
