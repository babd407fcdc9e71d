/*
 * Looks up the file behind a sound alias and plays it once as an effect, so the effect switch and
 * effect volume apply to these sounds too.
 */
#include "Classes/App/ButtonSound.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"

namespace {
void playClickAlias(const char* alias) {
    const std::string file = SoundManager::GetInstance()->GetSoundData(alias);
    CSoundManager::GetInstance()->playEffect(file, false, 1.0f);
}
}  // namespace

void PlayButtonSound() { playClickAlias("SOUND_EFFECT_BUTTON"); }

void PlayPopupSound() { playClickAlias("SOUND_EFFECT_POPUP"); }

void PlayPotionSound() { playClickAlias("SOUND_EFFECT_POTION"); }
