#pragma once
// The names the customers and gym operation read and write: log lines, animator states, terms
// and settings keys. Each text is named here once; the tags and object names that customers
// react to ("Customer", "IsInterGate", "ProtenBar", ...) are the game core's, in
// core/core_keys.h, with every other tag.

#include <string_view>

namespace ih::keys {

// Set on a new customer at spawn; other new customers queue behind one bearing it.
inline constexpr std::string_view kMemberShipCustomer = "MemberShipCustomer";
// The staff member at the reception desk: 1 hired, 0 or missing not hired.
inline constexpr std::string_view kHireStaff = "HireStaff";

}  // namespace ih::keys

// Texts that are no settings keys: animator states, log lines and translation terms. They stay
// out of the keys' block, so that the same word elsewhere (the dustbin's "Play" state, say) is
// not taken for a key written out; the keys' namespace still names them.
namespace ih::customer_texts {

// Animator states of a customer and of a machine.
inline constexpr std::string_view kStateIdle = "idle";
inline constexpr std::string_view kStateWalk = "walik";
inline constexpr std::string_view kMachinePlay = "Play";
inline constexpr std::string_view kMachineRest = "Defalt";

// Log lines.
inline constexpr std::string_view kLogCustomerReturn = "customerReturn";
inline constexpr std::string_view kLogChangingRoom = "Changing Room";

// Translation terms.
inline constexpr std::string_view kTermMaintain = "Maintaine the equipments";

// Translation terms of the desk: a customer waits for the player's sale; staff comes at level 2.
inline constexpr std::string_view kTermCustomerWaiting = "Customer are Waiting Membership";
inline constexpr std::string_view kTermHireStaffLevel = "You can Hire Staf At Level 2";
// {0} customers wait at the desk while a panel is open.
inline constexpr std::string_view kTermCustomersWaiting = "Customers waiting at the desk";

}  // namespace ih::customer_texts

namespace ih::keys {
using namespace customer_texts;
}  // namespace ih::keys
