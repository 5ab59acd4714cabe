// The tutorial of a first run, on the tutorial panel ("PanelGameGuide"): the prompt, the arrow
// and the head-start icon of each lesson, the lessons' order, and the panel's removal at the end.
// It is the one writer of the tutorial's flag (`gameGuide`, saved as "SaveGameGuide") and step
// (`stepGuide`); everyone else asks `Modules::InTutorial()`.
#pragma once

#include "platform/Component.h"
#include "state/RunServices.h"
#include "ui/localisation/AllLanguages.h"

class TutorialGuide : public platform::ComponentT<TutorialGuide> {
 public:
  // The lesson after the last move: the head start (taught only while one is in stock).
  static constexpr int kHeadStartStep = 5;

  const char* TypeName() const override { return "TutorialGuide"; }
  static void RegisterMethods(platform::MethodTable& table);

  // The guide of the game scene (on Modules::panelGameGuide); a content error when it is missing.
  static TutorialGuide& Current();

  // A run starts in the tutorial: the panel shows the first lesson.
  void Begin();
  // The return to the menu while the tutorial is not completed: back to the first lesson.
  void Restart();
  // The player made a lesson's move: the next lesson shows; moves out of order teach nothing.
  void OnAction(Modules::GuideAction action);
  // The head-start button was pressed in the tutorial. False when the click must be refused
  // (it is not the head-start lesson yet); true after completing the tutorial with it.
  bool OnHeadStart();
  // Timed "RemoveGuide": the panel goes once the last prompt has been read, and the run's
  // mission and challenge panels show.
  void RemoveGuide();

 private:
  void ShowPrompt(const localisation::Message& prompt);
  void ShowHeadStartIcon(bool shown);
  // The tutorial is completed: the closing prompt, the flag saved, the panel removed soon.
  void Complete();
};
