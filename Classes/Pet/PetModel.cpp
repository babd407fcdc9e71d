/*
 * Looks the player's pets up afresh through PlayerPets on each call and passes a missing manager
 * on as null.
 */
#include "Classes/Pet/PetModel.h"

#include "Classes/Data/GameData.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"

namespace pet_model {

const PetManager* Pets() {
    return PlayerPets();
}

const Pet* OwnedPet(int16_t dataId) {
    const PetManager* pets = Pets();
    return pets ? pets->FindPet(dataId) : nullptr;
}

}  // namespace pet_model
