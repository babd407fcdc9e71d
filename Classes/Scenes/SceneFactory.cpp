#include "Classes/Scenes/SceneFactory.h"

#include "Classes/Scenes/GameScenes.h"
#include "Classes/Scenes/LogoScene.h"

eng::Node* createSceneOfType(SceneType type) {
    switch (type) {
        case SceneType::Logo: return eng::create<LogoScene>();
        case SceneType::Title: return eng::create<TitleScene>();
        case SceneType::Lobby: return eng::create<LobbyScene>();
        case SceneType::Prologue: return eng::create<PrologueScene>();
        case SceneType::CharacterMaking: return eng::create<CharacterMakingScene>();
        case SceneType::World: return eng::create<WorldScene>();
        default: return nullptr;
    }
}
