// The character page: previews, buys and selects the characters and boards. The lists fill in one
// entry per physics step; the preview shows the chosen character (or the character on the chosen
// board) with its description and price, "UNLOCKED" or "SELECTED".
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class HeroController;

class PageConstructHero : public platform::ComponentT<PageConstructHero> {
 public:
  using TextRef = platform::Ref<platform::Text>;
  using ObjectRef = platform::Ref<platform::GameObject>;

  const char* TypeName() const override { return "PageConstructHero"; }
  static void RegisterMethods(platform::MethodTable& table);

  // ---- texts
  TextRef textCharactersA{"textCharactersA"}, textCharactersB{"textCharactersB"},
      textHoverboardA{"textHoverboardA"}, textHoverboardB{"textHoverboardB"}, textPlay{"textPlay"};
  TextRef textCoin{"textCoin"}, textKey{"textKey"}, textHighScore{"textHighScore"};
  TextRef textNoteHero{"textNoteHero"}, textNoteSkis{"textNoteSkis"};
  TextRef textValueHero{"textValueHero"}, textValueSkis{"textValueSkis"};  // the buy-or-select labels
  // ---- tabs and lists
  ObjectRef panelBuyHero{"panelBuyHero"}, panelBuySkis{"panelBuySkis"};
  platform::Ref<platform::RectTransform> contentHero{"contentHero"}, contentSkis{"contentSkis"};
  ObjectRef entryHero{"entryHero"}, entrySkis{"entrySkis"};  // entry templates
  std::vector<float> valueScrollHero, valueScrollSkis;        // content offset per entry index
  float entrySpacing = 104.0f;                                // canvas pixels from one entry to the next
  // ---- preview
  ObjectRef pointPreview{"pointPreview"};  // parent of the preview (turns now and then)
  platform::Vec3 pointHero{0.0f}, scaleHero{1.0f};
  platform::Vec3 pointSkis{0.0f}, scaleSkis{1.0f};
  platform::Vec3 scaleThumbHero{1.0f}, scaleThumbSkis{1.0f};  // thumbnails (placed by their entries)
  platform::Ref<platform::Image> imageSaleHero{"imageSaleHero"}, imageSaleSkis{"imageSaleSkis"};
  std::vector<platform::AudioClipPtr> audioHero;  // one voice per character, in catalogue order
  platform::Vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};

  // The character every profile owns.
  static constexpr const char* kDefaultHero = "001";
  // The default character runs in place of a selected one the catalogue lacks (a damaged or
  // foreign store); the stored choice is left as it is.
  static void UseDefaultHero();

  // Opens the page with the selected character and board chosen, on the characters tab.
  void CallStart();
  void ButtonBuyHeroClick(bool playAudio);
  void ButtonBuySkisClick(bool playAudio);
  void ButtonHeroClick(const std::string& codeHero);
  void ButtonSkisClick(const std::string& codeSkis);
  void ButtonCoinHeroClick();
  void ButtonCoinSkisClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();
  void ReturnValueHero();
  void ReturnValueSkis();

  void FixedUpdate() override;  // one list entry per physics step
  void Update() override;       // the back key acts as Home

  // Page state, readable by tests and the simulator.
  const std::string& HeroChoose() const { return codeHeroChoose_; }
  const std::string& SkisChoose() const { return codeSkisChoose_; }
  platform::GameObject* Preview() const { return preview_.Get(); }
  bool ListBuilding() const { return heroCursor_ >= 0 || skisCursor_ >= 0; }

 private:
  void LoadHeroChoose();
  void LoadSkisChoose();
  void RebuildList(bool heroes);
  void AddEntry(bool heroes);
  void CloseOtherEntries(bool heroes, const std::string& code);
  void ShowPrice(platform::Text& label, float cost, bool selected, bool owned, std::string& remembered);
  static void ShowCoinIcon(platform::Text& label, bool shown);
  void PlayVoice(std::size_t index);
  void SetChoose(bool heroes, platform::GameObject& thumbnail);
  void BuyOrSelect(bool heroes);
  void ShowCoins();
  void ShowSaleBadge(const platform::Ref<platform::Image>& image, const ObjectRef& badge);

  std::string codeHeroChoose_, codeSkisChoose_;
  ObjectRef preview_{"preview"};
  int heroCursor_ = -1, skisCursor_ = -1;  // next template to list; -1: the list is complete
  int indexHero_ = 0, indexSkis_ = 0;      // the highlighted entry of each list
  bool errorHero_ = false, errorSkis_ = false;
  std::string rememberHero_, rememberSkis_;
  platform::Vec4 colourHero_{1.0f}, colourSkis_{1.0f};
};
