#pragma once

namespace gorvak {

// The characters' behaviours, by the names data and the class table use.
void RegisterCharacterClasses();

}  // namespace gorvak
