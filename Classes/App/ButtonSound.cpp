#include "Classes/App/ButtonSound.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "framework/Base/Singleton.h"

void PlayButtonSound() {
    const std::string file = SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_BUTTON");
    Singleton<CSoundManager>::GetInstance()->playEffect(file, false, 1.0f);
}
