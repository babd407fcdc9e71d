// The sound table: the file of each sound alias, filled once at start-up from
// "sound_list.xml". Features look a file up here and hand it to CSoundManager.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/Base/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
public:
    virtual ~SoundManager() = default;

    void Init() {}
    // Inserts (alias, file); an alias already present keeps its first file.
    void Add(const std::pair<std::string, std::string>& entry);
    // The file of the alias, or "Invalid : " and the alias when there is none.
    std::string GetSoundData(const std::string& alias) const;

    // Preloads the alias's file; an unknown alias does nothing.
    void LoadSound(const std::string& alias);
    // Preloads, or drops from the audio cache, every file in alias order.
    void LoadSoundAll();
    void UnloadSoundAll();
    // Logs every entry in alias order.
    void PrintAllText() const;

private:
    friend class Singleton<SoundManager>;
    SoundManager() = default;

    // Ordered byte-wise, which fixes the order of the walks above.
    std::map<std::string, std::string> sounds_;
};
