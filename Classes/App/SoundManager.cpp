/*
 * Maps each sound alias to a file and passes the stored files to CSoundManager for preloading or
 * uncaching. Nothing is loaded by Add itself, so the table has to be filled before a load call can
 * reach a file.
 */
#include "Classes/App/SoundManager.h"

#include "Classes/App/CSoundManager.h"
#include "framework/Base/Log.h"

// insert leaves an existing alias untouched.
void SoundManager::Add(const std::pair<std::string, std::string>& entry) { sounds_.insert(entry); }

std::string SoundManager::GetSoundData(const std::string& alias) const {
    auto it = sounds_.find(alias);
    // The miss comes back as text, never as an empty string.
    if (it == sounds_.end()) return "Invalid : " + alias;
    return it->second;
}

void SoundManager::LoadSound(const std::string& alias) {
    auto it = sounds_.find(alias);
    if (it == sounds_.end()) return;
    CSoundManager::GetInstance()->preloadAudioFile(it->second);
}

void SoundManager::LoadSoundAll() {
    CSoundManager* sound = CSoundManager::GetInstance();
    for (const auto& entry : sounds_) sound->preloadAudioFile(entry.second);
}

void SoundManager::UnloadSoundAll() {
    CSoundManager* sound = CSoundManager::GetInstance();
    for (const auto& entry : sounds_) sound->uncacheAudioFile(entry.second);
}

void SoundManager::PrintAllText() const {
    for (const auto& [alias, file] : sounds_)
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s : %s", LOG_SRC, alias.c_str(), file.c_str());
}
