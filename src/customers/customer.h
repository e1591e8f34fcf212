#pragma once
// One customer character. It holds who the customer is and the flags that tell the desk, the
// changing room and the exercise places how to treat it; it reacts to the volumes its route
// leads through (the entrance, other customers, the protein bar), stops and restarts its path
// mover, and removes the character at the end of its visit. A customer has no state variable:
// its state is its flags, its route and where it stands.
//
// The character also carries a PathMover, a NavigationAgent and an Animator with the states
// "idle" and "walik"; each of them may be missing in a bare test fixture.

#include <cstdint>
#include <string>

#include "platform/core/object.h"

namespace ih {

class PathMover;
class NavigationAgent;
class Animator;

class Customer : public ComponentOf<Customer> {
 public:
  static constexpr const char* kTypeName = "Customer";
  // Delays of the named calls, in seconds of game time.
  static constexpr float kQueueRestartDelay = 2.0f;
  static constexpr float kRemoveAfterVisit = 30.0f;
  static constexpr float kRemoveAfterBar = 5.0f;

  std::string MemberShipCustomer;
  int path = 0;
  int CustomerIndex = 0;
  bool IsRegister = false;
  std::string Sprite;  // the portrait, by sprite name, shown on the desk's membership panel
  std::string Name;
  std::string SurName;
  bool IsInterGate = false;
  bool IsMembershipCustomer = false;
  bool IsChangDress = false;
  bool Isworkout = true;
  bool IsProtenCustomer = false;
  Ref<Object> GreenPartical;

  // Resumes the path mover and plays "walik"; a customer the desk holds stays where it is.
  void Move();
  // Cancels a pending scheduled Move of this customer.
  void InvokeCancel();
  // The end of the workout: frees the path's lock and removes the character 30 s later.
  void CustomerReturn();
  void Destoy();
  void Particalactive();
  void ParticalOff();
  // The registration flag change the desk applies when it sells a membership.
  void MembershipOk();
  // The protein shop is done with the waiting customer: it walks on and is removed 5 s later.
  void ProtenCustomer();
  void ProtenCustomerDestroy();
  // Served or sent away at the bar, and walking out until its removal.
  bool LeavesTheBar() const;

  // The reception desk holds a customer while the player decides on the sale. A held customer
  // is sent on by nothing but LeaveDesk: every pending restart is cancelled and a contact that
  // ends meanwhile schedules none.
  void WaitAtDesk();
  void LeaveDesk();
  bool IsHeldAtDesk() const { return heldAtDesk_; }
  // Stands still ("idle", mover paused until resumed) or walks on ("walik").
  void StandStill();
  void WalkOn();

  // Order of arrival in the scene: of two new customers inside the gate that touch, only the
  // later one waits, so two of them can never hold each other up for ever.
  std::uint64_t ArrivalOrder() const { return arrival_; }

  PathMover* Mover() const;
  NavigationAgent* Agent() const;
  Animator* Anim() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void EnterAsNewCustomer(Object& other);
  void EnterAsMember(Object& other);
  bool WaitsBehind(const Customer& ahead) const;
  // Mover and agent off, character hidden and destroyed.
  void RemoveCharacter();

  bool heldAtDesk_ = false;
  std::uint64_t arrival_ = 0;
};

// The component's type under another name, for classes that have a field named `Customer`.
using CustomerComponent = Customer;

}  // namespace ih
