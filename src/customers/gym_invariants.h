#pragma once
// A gym that checks itself. After every frame (the headless runner's --check-invariants, and
// tests) it checks what must always hold while customers come and go:
//
//   1. Every set path lock belongs to exactly one live customer whose visit holds it (from its
//      spawn until its workout ends), and every such customer finds its lock set.
//   2. `RegisterMember` equals the number of new customers on their way to the desk (not yet
//      served, not held there), or -1 when there are none: the desk never lowers it below -1.
//   3. No customer stands still for more than 60 game seconds, except where the game makes it
//      wait: held at the desk for the player, at the protein bar for the shop, or queued behind
//      a new customer it touches (or with its restart pending).
//   4. The scene holds no more objects than its places allow: what stood at the start, a
//      machine at every equipment and mat position, three customers for every exercise place
//      and two protein customers, and dirt (and trash bags) at every dirt place.
//   5. The protein shop serves one customer at a time: at most one protein customer is on its
//      way to the bar or waiting there, only protein customers stop at the bar, the shop's
//      waiting customer stands there asking for a product it sells, and each product's stock
//      lies within a shelf's units, every one of them shown on the shelf.
//
// A broken rule is reported as "frame N: what was found". The checks only read the scene.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "customers/customer_manager.h"
#include "platform/core/world.h"

namespace ih {

class Customer;

class GymInvariants {
 public:
  static constexpr float kMaxStandStill = 60.0f;  // game seconds
  static constexpr int kCustomersPerPlace = 3;    // one on its visit, and those walking out
  static constexpr int kProteinCustomers = 2;     // one at the bar, one leaving it

  explicit GymInvariants(World& world) : world_(world) {}

  // Empty when the gym is sound after this frame; otherwise the frame and what was found.
  // Call it after every frame: it times how long each customer has stood still.
  std::string AfterFrame();

  // The live objects of the scene and the customers among them, counted once a frame: a pass
  // over every object's components for each check, and again for each waiting customer, was
  // most of a soak's run time.
  struct Census {
    int objects = 0;
    std::vector<Customer*> customers;
  };

 private:
  struct Standing {
    Ref<Object> who;
    glm::vec3 at{0.0f};
    float stillFor = 0.0f;
  };

  void StartScene(CustomerManager& spawner);
  std::string CheckLocks(const CustomerManager& spawner) const;
  std::string CheckRegisterMember(const CustomerManager& spawner) const;
  std::string CheckStandingStill(const CustomerManager& spawner);
  std::string CheckObjectCount() const;
  std::string CheckProteinShop(const CustomerManager& spawner) const;
  int ObjectAllowance() const;

  World& world_;
  Ref<CustomerManager> spawner_;  // the scene being watched; another one starts afresh
  int startObjects_ = 0;
  int allowance_ = 0;
  std::vector<Standing> standing_;
  Census census_;
};

}  // namespace ih
