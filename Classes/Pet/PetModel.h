// What the pet panels read: the pet table and the player's pets.
#pragma once

#include <cstdint>

class CommonData;
class PetManager;
class Pet;

namespace pet_model {

// Null without the tables or the player.
const CommonData* Tables();
const PetManager* Pets();
// The player's pet of that data id; null when not owned.
const Pet* OwnedPet(int16_t dataId);

}  // namespace pet_model
