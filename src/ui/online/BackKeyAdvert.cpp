/*
 * Has the back-key advert loaded at start; Quit, callable by name, does nothing when the engine
 * has no DeviceServices system.
 */
#include "ui/online/BackKeyAdvert.h"

#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/MethodRegistry.h"
#include "ui/online/ModulesAds.h"

void BackKeyAdvert::RegisterMethods(platform::MethodTable& table) { table.Add("Quit", &BackKeyAdvert::Quit); }

void BackKeyAdvert::Start() { Modules::LoadBackKeyAdvert(); }

void BackKeyAdvert::Quit() {
  if (auto* device = platform::Engine::Get().FindSystem<platform::DeviceServices>()) device->Quit();
}
