#pragma once
// Money that comes and goes where it happens: "+160" rising from the desk at a sale, "-50"
// from a worn-out machine that sent a customer away. Each amount is one of a few copies of the
// scene's popup template (text in the world), made at the start and used again and again: it
// rises, turned toward the player's camera, and hides after a moment. When all are in the air
// the oldest is taken. Callers say where and how much; a scene without the component shows
// nothing.

#include <vector>

#include "platform/core/object.h"

namespace ih {

class AmountPopups : public ComponentOf<AmountPopups> {
 public:
  static constexpr const char* kTypeName = "AmountPopups";
  static Ref<AmountPopups> Popups;
  // More amounts than this at once are rare: a sale and a turn-away in the same second or two.
  static constexpr int kCopies = 4;

  Ref<Object> popup;       // the template: an inactive object with a TextMesh
  float seconds = 1.6f;    // how long an amount shows
  float riseSpeed = 0.5f;  // metres a second
  float height = 1.5f;     // above the place it comes from
  glm::vec3 gain{0.35f, 0.95f, 0.45f};
  glm::vec3 loss{1.0f, 0.35f, 0.3f};

  // Shows `amount` rising from `at`; a positive amount with its plus sign.
  static void Rise(glm::vec3 at, int amount);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Popup {
    Ref<Object> object;
    float age = 0.0f;
  };
  void Add(glm::vec3 at, int amount);
  void MakeCopies();
  Popup* Free();
  void FaceCamera(Object& object) const;
  std::vector<Popup> copies_;
};

}  // namespace ih
