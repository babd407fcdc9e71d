// What the pet panels read of the player's pets.
#pragma once

#include <cstdint>

class PetManager;
class Pet;

namespace pet_model {

// Null without the player.
const PetManager* Pets();
// The player's pet of that data id; null when not owned.
const Pet* OwnedPet(int16_t dataId);

}  // namespace pet_model
