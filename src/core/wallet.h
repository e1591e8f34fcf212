#pragma once
// The one owner of the cash. Every earning and spending path goes through here, so the rules
// that every caller once wrote again (refuse with NotCashPanel, stop at the ends of the range
// instead of wrapping, store and show through CashUpdate) are written once. A subsystem that
// pays or is paid includes this small header, not the whole game manager.

#include <functional>

namespace ih {

class GameManager;

// What a change of cash was for. The report of the day adds the figures up by it, and the
// notices that show a change read it.
enum class CashKind {
  Membership,   // a plan sold at the reception desk, by the player or the staff
  ProteinSale,  // a protein product sold at the bar
  Reward,       // a rewarded video watched to the end
  TurnedAway,   // a customer sent away by a worn-out machine
  Machines,     // equipment and mats from the office computer
  Decoration,   // paint, floor textures and frames
  Staff,        // hiring the reception staff
  Boxes,        // protein product boxes
  Billboard,    // renting a billboard
  Expansion,    // the gym gate and the protein shop
  Set,          // a script or a tool setting the cash outright
};

namespace wallet {

// Whether the player holds at least `amount`.
bool CanAfford(const GameManager& gm, int amount);

// Whether the player holds at least `amount`; when not, shows NotCashPanel. For a purchase that
// checks the cash first and pays only once its other conditions hold.
bool Covers(GameManager& gm, int amount);

// Takes `amount` when the player holds at least that much and returns true. Otherwise shows
// NotCashPanel, takes nothing and returns false.
bool Spend(GameManager& gm, int amount, CashKind kind);

// As Spend, for a purchase that asks to see more on hand than it takes: refused (NotCashPanel)
// unless the player holds at least `mustHold`, then takes `amount`.
bool SpendHolding(GameManager& gm, int amount, int mustHold, CashKind kind);

// Adds `amount`, stopping at the top of the range rather than wrapping.
void Earn(GameManager& gm, int amount, CashKind kind);

// A penalty, taken whatever the player holds: cash may go below 0 this way, and stops at the
// bottom of the range rather than wrapping.
void Charge(GameManager& gm, int amount, CashKind kind);

// Sets the cash outright (a script's `cash`, the store's value at start).
void Set(GameManager& gm, int amount);

// Hears every change after it is stored and shown, with its kind and the change actually made
// (after saturation; negative for money going out). One listener at a time; an empty one
// removes it. The listener is the game's own (the report of the day), set at its creation step
// and removed when it goes, so no callable outlives the scene that set it.
using Listener = std::function<void(CashKind kind, int change)>;
void SetListener(Listener listener);

}  // namespace wallet
}  // namespace ih
