#pragma once
// The gym's decoration: wall paint, the floor texture and the picture frames, sold on the
// office computer. Painting and re-flooring run a timed fill on the game's fill bar and change
// the gym when it is full; everything bought is saved and restored at the start of the scene.
// It also holds the image the in-gym advertising boards take, and sells it.
//
// Index of the operations and the files that hold them:
//   paint_inventory.cpp       creation and start steps (restoring frames and floor), the
//                             paint, floor and frame purchases
//   paint_inventory_fill.cpp  PaintBtn() and the fills, ComputerScreenOn, ApplyAdvertiseImage

#include <string>
#include <vector>

#include "core/player_hold.h"
#include "core/timed_fill.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace ih {

class GameManager;

// One picture of the frame catalogue.
struct frame {
  std::string frameObject;  // the sprite hung in a slot
  int price = 0;

  void Fields(FieldVisitor& v) {
    v.Visit("frameObject", frameObject);
    v.Names(AssetKind::Sprite);
    v.Visit("price", price);
    v.Rule(rules::AtLeast(0.0f));
  }
};

class PaintInventery : public ComponentOf<PaintInventery> {
 public:
  static constexpr const char* kTypeName = "PaintInventery";
  // Every paint colour costs the same.
  static constexpr int kPaintPrice = 70;
  // The advertising image on one in-gym board.
  static constexpr int kAdvertPrice = 15;
  // What one board takes off the interval between customer arrivals (never below the
  // equipment store's floor for it).
  static constexpr float kAdvertIntervalCut = 1.0f;
  static constexpr int kFloorPoints = 10;
  static constexpr int kFramePoints = 5;

  static Ref<PaintInventery> paintInventery;

  std::vector<std::string> colorMaterial;  // materials; entry 0 is the unpainted wall
  std::vector<std::string> Groundtextue;   // surface texture kinds
  std::string GroundMaterial;
  int Groundprice = 0;
  std::vector<frame> _frame;
  std::vector<Ref<SpriteRenderer>> SpriteReneder;
  float Speed = 0.5f;
  Ref<Object> Camera;
  Ref<Object> Warring;
  std::string AdvertiseSprite;
  // Where the computer's decoration page shows the prices; each is filled from the catalogue at
  // start, so a price changed in the scene data is the price the page shows.
  Ref<LocalizedText> paintPriceLabel;
  Ref<LocalizedText> floorPriceLabel;
  std::vector<Ref<Text>> framePriceTexts;  // by frame index

  Ref<GameManager> GM;
  int paintIndex = 0;
  Ref<Object> WallObject;
  int GroundIndex = 0;
  int frameCounter = 0;
  bool Isslider = false;
  bool isGrounded = false;
  float targetValue = 0.0f;
  Ref<Object> AdvertiseBoard;

  void PaintBtn(int index);
  void PaintBtn();
  // The wall's paint button, as the player finds it there: before any paint is bought it says
  // where to get one (a press still only warns).
  void LabelPaintButton(Object* button) const;
  void Groundtexture(int index);
  void decrationBTN(int index);
  void frameUpdate();
  void GtextureUpdate();
  void ChangePaint();
  void GroundTexture();
  void ComputerScreenOn();
  void ApplyAdvertiseImage();

  // A colour index as a wall may use it: inside the colour list, else entry 0.
  int ColourInRange(int index, std::string_view what);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool AdvanceFill();
  TimedFill Fill() { return {Isslider, targetValue}; }
  void EndFill();
  PlayerHold floorHold_;  // the player and the joystick, while the floor is laid and shown
  void ShowFloor(int index);
  void ShowPrices();
  int StoredIndex(std::string_view key, int size, std::string_view what);
  bool Pay(int price);
};

}  // namespace ih
