// The scheduler's next-target display: the points still missing to the player's best or to the
// next rival, the effect when one is passed, and the download of the next rival's picture.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "state/RunServices.h"
#include "state/DestroyAfterTime.h"
#include "state/EffectPool.h"
#include "state/Modules.h"
#include "platform/FixedFormat.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/WebClient.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/track/TerrainController.h"

using platform::GameObject;

namespace {

constexpr float kThrottleSeconds = 0.2f;
constexpr int kAvatarMaxPixels = 128;

platform::Image* PanelAvatar() {
  GameObject* panel = Modules::panelHighScoreNow.Get();
  GameObject* avatar = panel != nullptr ? panel->FindChild("Avatar") : nullptr;
  return avatar != nullptr ? avatar->GetComponent<platform::Image>() : nullptr;
}

platform::Text* PanelName() {
  GameObject* panel = Modules::panelHighScoreNow.Get();
  GameObject* name = panel != nullptr ? panel->FindChild("TextHighScore") : nullptr;
  return name != nullptr ? name->GetComponent<platform::Text>() : nullptr;
}

void HidePanel() {
  if (GameObject* panel = Modules::panelHighScoreNow.Get()) panel->SetActive(false);
}

// The three rival lists move together; a list that ran short is not read past its end.
std::size_t RivalCount() {
  return std::min({Modules::fbAvatarEnemy.size(), Modules::fbNameEnemy.size(), Modules::fbHighScore.size()});
}

// A rival's score as a server or a friend list gave it, held to what a run can score: NaN and
// negatives read as 0, the largest as the int range (the shown text and the comparisons stay sane).
float BoundedRivalScore(float score) {
  constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
  if (!(score > 0.0f)) return 0.0f;
  return score > kHighest ? kHighest : score;
}

}  // namespace

void TerrainController::UpdateNextTarget() {
  if (Modules::scorePlayer >= Modules::totalScoreNow) {
    PassTarget();
  } else {
    ShowPointsToTarget();
  }
}

void TerrainController::ShowPointsToTarget() {
  platform::Text* text = Modules::textHighScore.Get();
  if (text == nullptr) return;
  // Held to the int range: the text stays a true count of digits a player can read.
  const double missing = std::clamp(std::nearbyint(static_cast<double>(Modules::totalScoreNow - Modules::scorePlayer)),
                                    -2147483648.0, 2147483647.0);
  const std::string_view shown = platform::FormatInto(numberBuffer_, "%.0f", missing);
  if (!shown.empty()) text->SetText(shown);
}

void TerrainController::PassTarget() {
  const platform::Image* avatar = PanelAvatar();
  const platform::SpriteRef sprite = avatar != nullptr ? avatar->sprite : nullptr;
  if (Modules::fbHighScore.empty()) {
    CreateEffectAvatar(sprite, Modules::Events().PassedOwnBestLabel());
    HidePanel();
    return;
  }
  platform::Text* name = PanelName();
  CreateEffectAvatar(sprite, name != nullptr ? std::string_view(name->text()) : std::string_view());
  const std::size_t count = RivalCount();
  if (count < 2) {
    HidePanel();
    LoadListEnemy::DropCurrentRival();
    return;
  }
  const std::size_t next = count - 2;
  if (platform::Image* image = PanelAvatar()) image->sprite = Modules::iconAvatarNull;
  StartRoutine(LoadImage(Modules::fbAvatarEnemy[next]));
  if (name != nullptr) {
    nameBuffer_.assign(Modules::fbNameEnemy[next]);
    for (char& c : nameBuffer_)  // ASCII letters only: bytes of other UTF-8 letters stay intact
      if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    name->SetText(nameBuffer_);
  }
  AimAtScore(BoundedRivalScore(Modules::fbHighScore[next]));
  LoadListEnemy::DropCurrentRival();
}

void TerrainController::CreateEffectAvatar(const platform::SpriteRef& newSprite, std::string_view newName) {
  const float now = platform::Time::TimeSinceStart();
  if (effectSpawned_ && now - oldTimeEffect < kThrottleSeconds) return;
  const GameObject* effectTemplate = effectAvatar.Get();
  if (effectTemplate == nullptr) {
    platform::Log().warn("TerrainController: no target-passed effect is set");
    return;
  }
  effectSpawned_ = true;
  oldTimeEffect = now;
  GameObject* container = containEffectAvatar.Get();
  GameObject* effect = container != nullptr ? &effects::Take(*effectTemplate, *container)
                                            : GameObject::Instantiate(*effectTemplate, nullptr);
  if (GameObject* image = effect->FindChild("Avatar"))
    if (auto* widget = image->GetComponent<platform::Image>()) widget->sprite = newSprite;
  if (GameObject* label = effect->FindChild("TextHighScore"))
    if (auto* widget = label->GetComponent<platform::Text>()) widget->SetText(newName);
  DestroyAfterTime* timer = effect->GetComponent<DestroyAfterTime>();
  if (timer == nullptr) timer = effect->AddComponent<DestroyAfterTime>();
  timer->Arm(1.0f);
}

platform::Routine TerrainController::LoadImage(std::string url) {
  const float now = platform::Time::TimeSinceStart();
  if (loadStarted_ && now - oldTimeLoad < kThrottleSeconds) co_return;
  loadStarted_ = true;
  oldTimeLoad = now;
  auto* web = platform::Engine::Get().FindSystem<platform::WebClient>();
  if (web == nullptr || url == "Null") co_return;  // the placeholder stays
  const std::shared_ptr<platform::WebRequest> request = web->Get(url, platform::WebReplyKind::picture);
  while (!request->IsDone()) co_await platform::WaitRealtime{Modules::requestTime};
  const platform::WebPicture* picture = request->Picture();
  if (request->HasError() || picture == nullptr || picture->width <= 0 || picture->height <= 0) co_return;
  platform::Image* image = PanelAvatar();
  if (image == nullptr) co_return;
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "Avatar";
  sprite->texture = url;  // the picture is known to the renderer by its address
  sprite->rect = platform::UiRect{0.0f, 0.0f, static_cast<float>(std::min(picture->width, kAvatarMaxPixels)),
                                  static_cast<float>(std::min(picture->height, kAvatarMaxPixels))};
  image->sprite = std::move(sprite);
}

void TerrainController::AimAtScore(float score) { Modules::totalScoreNow = score; }
