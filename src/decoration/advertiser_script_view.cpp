// Index: opening and closing the view; stepping through the billboards; the flight.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "core/ui_button.h"
#include "decoration/advertiser_script.h"
#include "platform/core/world.h"

namespace ih {

namespace {
// The computer menu's billboard page, which the view closes again.
constexpr int kBillboardPage = 2;

// Slow at both ends, so the view sets off and settles instead of jolting.
float Eased(float t) {
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

// ---- Opening and closing ---------------------------------------------------------------------

void AdvertiserScript::OpenView() {
  if (GameManager* gm = GameManager::GM.Get()) viewHold_.Take(*gm, hold::kPlayer | hold::kJoyStick);
  for (const Ref<Object>& camera : Cameras) Hide(camera);
  counter = 0;
  pre = 0;
  UpButtton->interactable = true;
  DownButton->interactable = true;
  Show(Cameras[0]);
  // The view sets off from the player's eye, as the gym naming does.
  const GameManager* gm = GameManager::GM.Get();
  if (gm && gm->FPSCamera && Cameras[0]) {
    FlyFrom(gm->FPSCamera->Position(), gm->FPSCamera->Rotation(), *Cameras[0]);
  } else {
    EnableRent();
  }
}

void AdvertiserScript::BackBtn() {
  GameManager& gm = *GameManager::GM;
  viewHold_.GiveBack(gm);
  Show(gm.uiPanel.ComputerOnScreen);
  if (const Ref<Object>* page = PageAt(gm.uiPanel.ComputerMenuPanels, kBillboardPage)) Hide(*page);
  for (const Ref<Object>& camera : Cameras) Hide(camera);
  flight_.running = false;
  Hide(FlightCamera);
  EnableRent();
}

// ---- Stepping --------------------------------------------------------------------------------

void AdvertiserScript::UpBtn() {
  ++counter;
  if (counter < Count()) {
    ShowCamera(counter);
    return;
  }
  counter = Count() - 1;
  UpButtton->interactable = false;
  DownButton->interactable = true;
}

void AdvertiserScript::DownBtn() {
  --counter;
  if (counter < 0) {
    counter = 0;
    UpButtton->interactable = true;
    DownButton->interactable = false;
    return;
  }
  ShowCamera(counter);
}

void AdvertiserScript::ShowCamera(int billboard) {
  // A step during a flight sets off from wherever the view has got to.
  const Object* from = flight_.running ? FlightCamera.Get() : Cameras[static_cast<std::size_t>(pre)].Get();
  const glm::vec3 position = from ? from->Position() : glm::vec3(0.0f);
  const glm::quat rotation = from ? from->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  Hide(Cameras[static_cast<std::size_t>(pre)]);
  pre = billboard;
  const Ref<Object>& to = Cameras[static_cast<std::size_t>(billboard)];
  Show(to);
  if (from && to) FlyFrom(position, rotation, *to);
}

// ---- The flight ------------------------------------------------------------------------------

void AdvertiserScript::FlyFrom(glm::vec3 position, glm::quat rotation, const Object& to) {
  if (!FlightCamera) {  // without a flight camera the view cuts
    EnableRent();
    return;
  }
  flight_ = {true, 0.0f, position, to.Position(), rotation, to.Rotation()};
  FlightCamera->SetPosition(position);
  FlightCamera->SetRotation(rotation);
  Show(FlightCamera);
  EnableRent();
}

void AdvertiserScript::StepFlight() {
  if (!FlightCamera) {
    Land();
    return;
  }
  flight_.elapsed += GetWorld().GetTime().DeltaTime();
  const float t = std::min(flight_.elapsed / flightSeconds, 1.0f);
  const float eased = Eased(t);
  FlightCamera->SetPosition(glm::mix(flight_.fromPosition, flight_.toPosition, eased));
  FlightCamera->SetRotation(glm::slerp(flight_.fromRotation, flight_.toRotation, eased));
  if (t >= 1.0f) Land();
}

void AdvertiserScript::Land() {
  flight_.running = false;
  // The billboard's own camera is already shown beneath; the flight camera steps aside for it.
  Hide(FlightCamera);
  EnableRent();
}

}  // namespace ih
