#include "decoration/gym_name.h"

namespace ih {

void GymName::NamePanelActive() {}

}  // namespace ih
