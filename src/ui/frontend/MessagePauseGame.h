// The pause dialog and its resume countdown. While the dialog is up the time scale is 0; the
// countdown's number animates on unscaled time and resumes the run as it reaches 0.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class MessagePauseGame : public platform::ComponentT<MessagePauseGame> {
 public:
  const char* TypeName() const override { return "MessagePauseGame"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::GameObject> countTimeResume{"countTimeResume"};  // carries MessageTimeCount
  platform::Ref<platform::GameObject> effectCount{"effectCount"};          // template of the number
  platform::Ref<platform::GameObject> butShareVideo{"butShareVideo"};
  platform::Ref<platform::Text> textSetting{"textSetting"};
  platform::Ref<platform::Text> textGoHome{"textGoHome"};
  platform::Ref<platform::Text> textButUpVideo{"textButUpVideo"};
  // The settings dialog its button opens over it: while that is shown, the back key is its.
  platform::Ref<platform::GameObject> settingsDialog{"settingsDialog"};

  void ShowMessageBox();
  // Shows the dialog's texts in the current language.
  void UpdateLanguages();
  void ButtonCloseClick();
  void ButtonHomeClick();
  // The back key while the dialog is shown resumes, like the resume button; not while the
  // settings dialog is open over it (one press closes that one only).
  void Update() override;
};

class MessageTimeCount : public platform::ComponentT<MessageTimeCount> {
 public:
  const char* TypeName() const override { return "MessageTimeCount"; }

  platform::Ref<platform::GameObject> effectTimeShow{"effectTimeShow"};
  platform::Vec3 pointShow{0.0f, -35.0f, 0.0f};
  int numberBegin = 3;
  platform::Ref<platform::Text> textStartIn{"textStartIn"};

  void StartCount();
};

class UpdateCountTime : public platform::ComponentT<UpdateCountTime> {
 public:
  const char* TypeName() const override { return "UpdateCountTime"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::GameObject> parentMe{"parentMe"};
  int timeBegin = 3;
  platform::Ref<platform::Text> myText{"myText"};

  void Start() override;
  // One step of the countdown, called by the number's own animation.
  void UpdateValueCount();

 private:
  void Show();
};
