// Shared by the main page's scene builders (the layers in MainPageScene.cpp, the dialogs in
// MainPageDialogs.cpp): anchor points, the panels' dark back, and the dialogs' builder.
#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"

class PageMainGame;

namespace content::main_page {

inline constexpr platform::Vec2 kTop{0.5f, 1.0f};
inline constexpr platform::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr platform::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr platform::Vec2 kBottom{0.5f, 0.0f};
inline constexpr platform::Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr platform::Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr platform::Vec2 kMiddle{0.5f, 0.5f};
inline constexpr platform::Vec2 kLeft{0.0f, 0.5f};
inline constexpr platform::Vec2 kRight{1.0f, 0.5f};

inline constexpr platform::Vec4 kDarkPill{0.06f, 0.08f, 0.20f, 0.72f};  // backs of counters and in-run panels

// Every dialog of the page under `canvas`, each hidden until opened; `camera` carries the page.
void BuildDialogs(PageMainGame& page, platform::GameObject& canvas, platform::GameObject* camera);

}  // namespace content::main_page
