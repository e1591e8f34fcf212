#pragma once
// Billboard advertising. From the office computer the player looks through a row of cameras,
// one per billboard by the road, steps through them and rents the one in view; after the fill
// it shows the gym's banner, and shows it again at every start of the scene.
//
// Index of the operations: advertiser_script.cpp holds the start step, OpenView, UpBtn,
// DownBtn, advertiseSave, the fill (PlaceBanner) and BackBtn.

#include <string>
#include <vector>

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

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowCamera(int billboard);
  int Count() const { return static_cast<int>(Cameras.size()); }
};

}  // namespace ih
