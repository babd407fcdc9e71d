/*
 * Turns a scene number into a new scene, and answers from static functions of the scene classes,
 * without a live scene, whether that type takes a message id.
 */
#include "Classes/Scenes/SceneFactory.h"

#include "Classes/Scenes/GameScenes.h"
#include "Classes/Scenes/LogoScene.h"
#include "Classes/Player/Listeners.h"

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

// Logo has no case and so hears nothing, and World is asked through its own Takes. A new scene
// type needs a case in both switches to be made and to hear.
bool SceneOfTypeHears(SceneType type, uint16_t id) {
    switch (type) {
        case SceneType::Title: return HearsId(TitleScene::Hearing(), id);
        case SceneType::Lobby: return HearsId(LobbyScene::Hearing(), id);
        case SceneType::Prologue: return HearsId(PrologueScene::Hearing(), id);
        case SceneType::CharacterMaking: return HearsId(CharacterMakingScene::Hearing(), id);
        case SceneType::World: return WorldScene::Takes(id);
        default: return false;
    }
}
