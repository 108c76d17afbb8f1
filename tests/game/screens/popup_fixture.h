#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_driver.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/vibration_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_sound.h"
#include "game/profile/user_data.h"
#include "game/screens/popup_templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace popup_testing {

// The part of "Main" the popups stand on, over any world fixture: the UI root with the view
// manager and the game's popup templates, the profile, the sound and haptics managers and the
// game's sound facade with a long click clip, so every click of a test is still playing at its end.
template <class Base>
class WithPopups : public Base {
protected:
    WithPopups() {
        Corvane::RegisterPopupTemplates();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        root->SetLayer(5);
        root->template AddComponent<engine::Canvas>();
        root->template AddComponent<engine::GraphicRaycaster>();
        ui = root->template AddComponent<Mosskit::UIManager>();

        profile = this->template Spawn<Corvane::UserData>("UserData");
        sound = this->template Spawn<Mosskit::SoundManager>("SoundManager");
        vibration = this->template Spawn<Mosskit::VibrationManager>("VibrationManager");
        auto* gameSound = this->template Spawn<Corvane::GameSound>("GameSound");
        gameSound->_buttonSoundSO = std::make_shared<Mosskit::SoundSO>();
        gameSound->_buttonSoundSO->clip = click;
    }

    engine::UiDriver& Driver() {
        if (!_driver) _driver = std::make_unique<engine::UiDriver>(this->world());
        return *_driver;
    }
    // Clicks the widget at `path` and fails the test when the click did not arrive.
    void Click(const std::string& path) {
        const engine::UiActionResult result = Driver().Click(path);
        EXPECT_TRUE(result.ok) << result.text;
    }
    std::string Screen() { return Driver().ScreenDump(); }

    bool IsShown(const std::string& identifier) const {
        Mosskit::BaseUIView* view = nullptr;
        return ui->IsSpecificViewShown(identifier, view);
    }
    // Click sounds started so far.
    int Clicks() const {
        int playing = 0;
        for (auto* source : sound->gameObject()->template GetComponents<engine::AudioSource>())
            if (source->clip == click && source->IsPlaying()) ++playing;
        return playing;
    }

    std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("click", 600.0f);
    Mosskit::UIManager* ui = nullptr;
    Corvane::UserData* profile = nullptr;
    Mosskit::SoundManager* sound = nullptr;
    Mosskit::VibrationManager* vibration = nullptr;

private:
    std::unique_ptr<engine::UiDriver> _driver;
};

}  // namespace popup_testing
