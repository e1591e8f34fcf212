#pragma once
// Billboard advertising. From the office computer the player looks through a row of cameras,
// one per billboard by the road, steps through them and rents the one in view; after the fill
// it shows the gym's banner, and shows it again at every start of the scene.
//
// Stepping from one billboard to the next is a short flight: the billboard's own camera is
// shown at once (it is the one in view when the flight lands), and a flight camera drawn over
// it glides there from where the view was, easing in and out. The rent waits for the landing,
// so it always goes to the billboard the player sees.
//
// Index of the operations and the files that hold them:
//   advertiser_script.cpp         start step (restoring rentals), advertiseSave, the fill
//                                 (PlaceBanner), fields
//   advertiser_script_view.cpp    OpenView, UpBtn, DownBtn, BackBtn, the flight

#include <string>
#include <vector>

#include "core/player_hold.h"
#include "core/timed_fill.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"

namespace ih {

class AdvertiserScript : public ComponentOf<AdvertiserScript> {
 public:
  static constexpr const char* kTypeName = "AdvertiserScript";

  std::vector<Ref<Object>> Cameras;
  std::vector<Ref<SpriteRenderer>> BannerSprites;
  std::vector<int> Lock;
  int Price = 0;
  std::string sprite;
  Ref<Button> UpButtton;
  Ref<Button> DownButton;
  Ref<Button> AdvertiseBtn;
  float Speed = 0.5f;
  // The camera that glides between views, drawn over the billboard cameras while it flies.
  Ref<Object> FlightCamera;
  // How long one flight takes, in seconds of game time.
  float flightSeconds = 0.8f;

  int counter = 0;
  int pre = 0;
  int index = 0;
  bool Isslider = false;
  float targetValue = 0.0f;

  // The computer menu opens the view here: at the first billboard, with both step buttons as
  // they start, so the rent always goes to the billboard in view.
  void OpenView();
  void UpBtn();
  void DownBtn();
  void advertiseSave();
  void PlaceBanner();
  void BackBtn();

  // Whether the view is on its way from one camera to another.
  bool Flying() const { return flight_.running; }

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Flight {
    bool running = false;
    float elapsed = 0.0f;
    glm::vec3 fromPosition{0.0f}, toPosition{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f}, toRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  Flight flight_;
  PlayerHold viewHold_;  // the player and the joystick, while the billboards are in view
  TimedFill Fill() { return {Isslider, targetValue}; }

  void ShowCamera(int billboard);
  void FlyFrom(glm::vec3 position, glm::quat rotation, const Object& to);
  void StepFlight();
  void Land();
  void EnableRent();
  bool IsRented(int billboard) const;
  int Count() const { return static_cast<int>(Cameras.size()); }
};

}  // namespace ih
