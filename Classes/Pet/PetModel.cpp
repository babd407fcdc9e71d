#include "Classes/Pet/PetModel.h"

#include "Classes/Data/GameData.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"

namespace pet_model {

const CommonData* Tables() { return GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr; }

const PetManager* Pets() {
    return PlayerPets();
}

const Pet* OwnedPet(int16_t dataId) {
    const PetManager* pets = Pets();
    return pets ? pets->FindPet(dataId) : nullptr;
}

}  // namespace pet_model
