#include "Classes/Pet/PetModel.h"

#include "Classes/Data/GameData.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"

namespace pet_model {

const CommonData* Tables() { return GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr; }

const PetManager* Pets() {
    const World* w = World::Exists() ? World::GetInstance() : nullptr;
    const User* u = w ? w->GetUser() : nullptr;
    return u ? u->GetPetManager() : nullptr;
}

const Pet* OwnedPet(int16_t dataId) {
    const PetManager* pets = Pets();
    return pets ? pets->FindPet(dataId) : nullptr;
}

}  // namespace pet_model
