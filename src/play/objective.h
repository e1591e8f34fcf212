#pragma once
// The objective line: one short sentence in the HUD saying what to do next (buy the gym, name
// it, clean it, "7 of 10 items, 2 of 4 windows", take the trash bag out, go to the computer),
// and a marker over where that is. It follows the game's own state every frame and keeps none
// of its own. Once the office computer has been opened it says what the next level brings, and
// whenever a machine is worn out it points to the repair first: a broken machine costs money
// with every customer it sends away. A protein shop just bought, with bare shelves, is sent to
// its counter computer, where the first box is ordered.

#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/goal_marker.h"
#include "platform/ui/text.h"

namespace ih {

class Localization;

namespace terms {
inline constexpr const char* ObjectiveBuy = "Objective buy the gym";
inline constexpr const char* ObjectiveName = "Objective name the gym";
// {0} of {1} starting items and {2} of {3} windows cleaned.
inline constexpr const char* ObjectiveClean = "Objective clean";
inline constexpr const char* ObjectiveDustbin = "Objective dustbin";
inline constexpr const char* ObjectiveTrashBag = "Objective trash bag";
inline constexpr const char* ObjectiveContainer = "Objective container";
inline constexpr const char* ObjectiveComputer = "Objective computer";
// {0} the worn-out machine.
inline constexpr const char* ObjectiveRepair = "Objective repair";
// {0} the points still missing toward level 2, or toward level 3.
inline constexpr const char* ObjectiveLevel2 = "Objective level 2";
inline constexpr const char* ObjectiveLevel3 = "Objective level 3";
// The protein shop is open with nothing on its shelf and no box on its way.
inline constexpr const char* ObjectiveStockShop = "Objective stock the shop";
inline constexpr std::array kObjectiveTerms = {ObjectiveBuy,      ObjectiveName,     ObjectiveClean,
                                               ObjectiveDustbin,  ObjectiveTrashBag, ObjectiveContainer,
                                               ObjectiveComputer, ObjectiveRepair,   ObjectiveLevel2,
                                               ObjectiveLevel3,   ObjectiveStockShop};
}  // namespace terms

class Objective : public ComponentOf<Objective> {
 public:
  static constexpr const char* kTypeName = "Objective";
  Ref<Object> panel;         // the strip that holds the line
  Ref<LocalizedText> line;   // what to do next
  Ref<GoalMarker> marker;    // over where to do it
  Ref<Object> gatePoint;     // where the gym is bought
  Ref<Object> computer;      // the office computer
  Ref<Object> shopComputer;  // the protein shop's counter computer, where its boxes are ordered

  void Fields(FieldVisitor& v) override;

 protected:
  void OnFrame() override;

 private:
  struct Goal {
    const char* term = nullptr;       // none: nothing to say
    std::vector<std::string> values;  // filled into the term's {0}, {1}, ...
    Object* target = nullptr;
  };
  Goal Current() const;
  Goal CleaningGoal() const;
  Goal RepairGoal(Object& machine) const;
  Goal NextLevelGoal() const;
  bool ShopWantsStock() const;
  void Present(const Goal& goal);
  const std::string& TextOf(const Goal& goal);

  // The line's text as last made and what it was made from: the goal seldom changes, and making
  // it again every frame would look its words up and fill its values in for nothing.
  struct Made {
    const Localization* localization = nullptr;
    int revision = 0;
    const char* term = nullptr;
    std::vector<std::string> values;
    std::string text;
  };
  Made made_;
};

}  // namespace ih
