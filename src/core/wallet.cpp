/*
 * Spending, earning and charging each become one signed change handed to Apply, which stores the
 * new cash, refreshes the display and then tells the listener. Only spending checks the cash
 * first.
 */
#include "core/wallet.h"

#include <utility>

#include "core/game_manager.h"
#include "platform/core/saturating.h"

namespace ih::wallet {

namespace {

Listener& CurrentListener() {
  static Listener listener;
  return listener;
}

// The cash protocol: the field, then CashUpdate with the same amount.
void Apply(GameManager& gm, int change, CashKind kind) {
  const int before = gm.YourCash;
  gm.YourCash = SaturatingAdd(before, change);
  gm.CashUpdate(gm.YourCash);
  // The change is measured after saturation: 100 added at 47 below the top reports 47. At the
  // limit it is 0 and the listener is not called.
  const int made = static_cast<int>(static_cast<long long>(gm.YourCash) - before);
  if (made != 0 && CurrentListener()) CurrentListener()(kind, made);
}

// A negative amount would turn a price into a gift; callers pass what a thing costs.
int NonNegative(int amount) {
  return amount < 0 ? 0 : amount;
}

}  // namespace

bool CanAfford(const GameManager& gm, int amount) {
  return gm.YourCash >= amount;
}

bool Covers(GameManager& gm, int amount) {
  if (CanAfford(gm, amount)) return true;
  Show(gm.uiPanel.NotCashPanel);
  return false;
}

bool Spend(GameManager& gm, int amount, CashKind kind) {
  return SpendHolding(gm, amount, amount, kind);
}

bool SpendHolding(GameManager& gm, int amount, int mustHold, CashKind kind) {
  if (!Covers(gm, mustHold)) return false;
  // The check was on mustHold, not on the amount: with 120 in hand, a price of 50 that needs 200
  // is refused.
  Apply(gm, -NonNegative(amount), kind);
  return true;
}

void Earn(GameManager& gm, int amount, CashKind kind) {
  Apply(gm, NonNegative(amount), kind);
}

void Charge(GameManager& gm, int amount, CashKind kind) {
  Apply(gm, -NonNegative(amount), kind);
}

void Set(GameManager& gm, int amount) {
  gm.YourCash = amount;
  gm.CashUpdate(amount);
}

void SetListener(Listener listener) {
  CurrentListener() = std::move(listener);
}

}  // namespace ih::wallet
