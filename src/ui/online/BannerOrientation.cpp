/*
 * Checks the screen's shape on every update and reloads the banner only when it differs from the
 * remembered one, which Start records without a reload.
 */
#include "ui/online/BannerOrientation.h"

#include <string_view>

#include "platform/Screen.h"
#include "ui/online/ModulesAds.h"

namespace {
constexpr const char* kPortrait = "Portrait";
constexpr const char* kLandscape = "Landscape";
}  // namespace

const char* BannerOrientation::Current() {
  // A square screen, say 800 by 800, counts as portrait.
  return platform::Screen::width() > platform::Screen::height() ? kLandscape : kPortrait;
}

void BannerOrientation::Start() { orientation = Current(); }

void BannerOrientation::Update() {
  const char* now = Current();
  if (std::string_view(now) == orientation) return;
  orientation = now;
  Modules::ReloadNetworkBanner();
}
