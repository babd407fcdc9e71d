#include "Classes/App/ButtonSound.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"

void PlayButtonSound() {
    const std::string file = SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_BUTTON");
    CSoundManager::GetInstance()->playEffect(file, false, 1.0f);
}
