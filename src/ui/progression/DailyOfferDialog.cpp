// The shared behaviour of the mission and challenge dialogs.
#include "ui/progression/DailyOfferDialog.h"

#include <memory>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/WebClient.h"

void DailyOfferDialog::StartShowMessage(bool updateLanguages) {
  if (updateLanguages) UpdateLanguage();
  HandleFailLoad();
  if (Accepted().empty()) return StartFetch();
  std::string why;
  if (!Valid(Accepted(), why)) {
    // A record this build cannot play (stored by another build or catalogue): it is dropped, as
    // if cancelled, so that the day's offer can take its place.
    platform::Log().warn("the accepted {} '{}' is dropped: {}", Kind().name, Accepted(), why);
    Kind().drop();
    return StartFetch();
  }
  ShowContent(Accepted());
  SetButton(&Tables::menuCancel, colorCancel);
  Kind().resetRun();
}

void DailyOfferDialog::UpdateLanguage() {
  const int language = Modules::indexLanguage;
  const auto& tables = Tables::Get();
  const auto set = [&](const platform::Ref<platform::Text>& ref, const Message Tables::*message, bool titles) {
    platform::Text& text = *ref;
    text.fontSlot = titles ? localisation::FontSlotA(language) : localisation::FontSlotB(language);
    text.SetText(localisation::Text(tables.*message, language));
  };
  set(textTitle, Kind().title, true);
  set(textInfo, Kind().info, false);
  set(textNote, Kind().note, false);
  set(textNoContent, Kind().noContent, true);
  set(textApplyCancel, Accepted().empty() ? &Tables::menuApply : &Tables::menuCancel, true);
}

void DailyOfferDialog::ButtonApplyCancelClick() {
  Modules::PlayButtonSound();
  if (ButtonSaysCancel()) {
    SetButton(&Tables::menuApply, colorApply);
    Kind().drop();
    HandleFailLoad();
    StartFetch();
    return;
  }
  if (textNoContent->gameObject()->activeSelf()) return ButtonCloseClick();
  AcceptOffer();
}

void DailyOfferDialog::ButtonCloseClick() {
  Kind().saveAccepted();
  Modules::PlayButtonSound();
  if (platform::Animator* animator = messageBox->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
}

void DailyOfferDialog::HandleFailLoad() {
  SetButton(&Tables::menuApply, colorApply);
  textNoContent->gameObject()->SetActive(true);
  parentContent->SetActive(false);
}

void DailyOfferDialog::AcceptOffer() {
  // The content shows only a valid offer, so the offered record is one here.
  SetButton(&Tables::menuCancel, colorCancel);
  Kind().accept(Offered());
}

void DailyOfferDialog::StartFetch() {
  ++generation_;
  StartRoutine(FetchOffer(generation_));
}

platform::Routine DailyOfferDialog::FetchOffer(std::uint64_t generation) {
  auto* web = platform::Engine::Get().FindSystem<platform::WebClient>();
  if (web == nullptr) co_return;  // a run without a network keeps the no-content state
  platform::WebForm form;
  form.Add("table", Kind().table);
  const std::shared_ptr<platform::WebRequest> request = web->PostForm(*Kind().link, form);
  fetching_ = true;
  // Looks every requestTime; after maxTime of looking it only waits for the request's end (the
  // web client ends every transfer within its own time limit).
  for (float looked = 0.0f; !request->IsDone() && looked < maxTime; looked += requestTime)
    co_await platform::WaitRealtime{requestTime};
  co_await platform::WaitForRequest{request};
  if (generation != generation_) co_return;  // a later fetch or an accepted record took over
  fetching_ = false;
  if (request->HasError() || request->StatusCode() != 200) {
    platform::Log().info("the {} offer could not be fetched: {}", Kind().name,
                         request->HasError() ? request->Error() : "status " + std::to_string(request->StatusCode()));
    co_return;
  }
  TakeReply(request->Text());
}

// The offer is refused for "null", a record this game cannot use, or the record completed last on
// the same day; the dialog then stays in its no-content state.
void DailyOfferDialog::TakeReply(const std::string& reply) {
  if (!Accepted().empty()) return;  // accepted meanwhile: the dialog shows that one
  std::string why;
  if (reply == "null" || reply.empty()) return;
  if (!Valid(reply, why)) {
    platform::Log().warn("the {} offer is refused: {}", Kind().name, why);
    return;
  }
  if (!(*Kind().newDay) && reply == (*Kind().completed)) return;
  Kind().offer(reply);
  ShowContent(reply);
}

void DailyOfferDialog::ShowContent(std::string_view record) {
  textNoContent->gameObject()->SetActive(false);
  parentContent->SetActive(true);
  SetValueContent(record);
}

void DailyOfferDialog::SetButton(const Message Tables::*label, platform::Vec4 colour) {
  textApplyCancel->SetText(localisation::Text(Tables::Get().*label, Modules::indexLanguage));
  imageButApplyCancel->SetColor(colour);
}

bool DailyOfferDialog::ButtonSaysCancel() const {
  const std::string& shown = textApplyCancel->text();
  for (const std::string& cancel : Tables::Get().menuCancel)
    if (shown == cancel) return true;
  return false;
}
