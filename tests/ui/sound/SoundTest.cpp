/*
 * Tests how the sound setting reaches the controls, and how the switch buttons show their state.
 * AudioSystem turns an on/off setting into a volume of 1 or 0 and announces it; each ButtonSounds
 * listens while enabled and passes the volume to the AudioSource beside it. Presses, toggle
 * changes and pointer entry then play clips through that source, which the tests read back as play
 * counts and the current clip. The setting can also come from saved data, through LoadData or the
 * persistence manager.
 */
#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/AppPaths.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "persistence/DataPersistenceManager.h"
#include "support/FileFaults.h"
#include "ui/sound/AudioSystem.h"
#include "ui/sound/ButtonSounds.h"
#include "ui/sound/SwitchSpriteButton.h"
#include "ui/sound/SwitchStateButton.h"

using namespace ui;
using engine::Handle;

namespace {

// Reads the real sound from the source tree, so the tests need that folder present when they run.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::FromFile(std::filesystem::path(APP_SOURCE_DIR) / "content" / "sounds" / name);
}

class SoundTest : public ::testing::Test {
protected:
    struct Control {
        Handle<engine::GameObject> object;
        Handle<engine::AudioSource> source;
        Handle<ButtonSounds> sounds;
    };

    // A button or toggle with an audio source and its sound player, as the templates build them.
    template <class Selectable>
    Control Make(const std::string& name, bool withClips = true) {
        Control c;
        c.object = scene.CreateGameObject(name);
        // Kept inactive while it is put together, so that the sound player is first enabled with
        // its clips and audio system already set.
        c.object->SetActive(false);
        c.object->AddComponent<Selectable>();
        c.source = c.object->AddComponent<engine::AudioSource>();
        c.sounds = c.object->AddComponent<ButtonSounds>();
        if (withClips) {
            c.sounds->pressedSound = click;
            c.sounds->rolloverSound = hover;
        }
        c.sounds->Construct(audio);
        c.object->SetActive(true);
        return c;
    }

    // The order of these members matters: the scene takes the loop's address, the object comes
    // from the scene and the audio system is added to that object.
    engine::MainLoop loop;
    engine::Scene scene{&loop};
    Handle<engine::GameObject> systems = scene.CreateGameObject("Systems");
    Handle<AudioSystem> audio = systems->AddComponent<AudioSystem>();
    std::shared_ptr<engine::AudioClip> click = Clip("click.wav");
    std::shared_ptr<engine::AudioClip> hover = Clip("hover.wav");
};

}  // namespace

TEST_F(SoundTest, TheSettingBecomesAVolumeThatListenersHear) {
    EXPECT_FALSE(audio->isVolumeOn());
    EXPECT_EQ(audio->SoundsVolume(), 0.f);
    std::vector<float> heard;
    // Release keeps the subscription alive after this statement. The lambda holds a reference to
    // the local vector, so the volume must not change once the test body has ended.
    audio->OnSoundsVolumeChanged.Subscribe([&](float v) { heard.push_back(v); }).Release();
    audio->SetSoundsVolume(true);
    audio->SetSoundsVolume(false);
    persistence::GameData saved;
    saved.isVolumeOn = true;
    audio->LoadData(saved);
    // On gives 1, off gives 0, and loading a record with sound on gives 1 again: loading announces
    // the volume just as the setter does.
    EXPECT_EQ(heard, (std::vector<float>{1.f, 0.f, 1.f}));
    audio->SetSoundsVolume(false);
    persistence::GameData record;
    audio->SaveData(record);
    EXPECT_FALSE(record.isVolumeOn);
}

TEST_F(SoundTest, SoundOnAndOffReachesEveryButtonsAudioSource) {
    std::vector<Control> controls = {Make<engine::Button>("a"), Make<engine::Button>("b"),
                                     Make<engine::Toggle>("c")};
    for (auto& c : controls) EXPECT_EQ(c.source->volume(), 0.f);
    audio->SetSoundsVolume(true);
    for (auto& c : controls) EXPECT_EQ(c.source->volume(), 1.f);
    audio->SetSoundsVolume(false);
    for (auto& c : controls) EXPECT_EQ(c.source->volume(), 0.f);

    // With sound off a click plays nothing; with sound on it plays the pressed sound.
    controls[0].object->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(controls[0].source->playCount(), 0);
    audio->SetSoundsVolume(true);
    controls[0].object->GetComponent<engine::Button>()->Press();
    // One, not two: the press made while sound was off was dropped, not held back for later.
    EXPECT_EQ(controls[0].source->playCount(), 1);
    EXPECT_EQ(controls[0].source->clip(), click);
    engine::PointerEventData pointer;
    // The second button is used because it has played nothing yet, so a count of 1 can only be the
    // rollover sound.
    controls[1].sounds->OnPointerEnter(pointer);
    EXPECT_EQ(controls[1].source->clip(), hover);
    EXPECT_EQ(controls[1].source->playCount(), 1);
}

TEST_F(SoundTest, ATogglePlaysOnEveryChangeEitherWay) {
    audio->SetSoundsVolume(true);
    auto c = Make<engine::Toggle>("toggle");
    auto toggle = c.object->GetComponent<engine::Toggle>();
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);  // no change, no sound
    // Off to on is one play and on to off is the second; the repeated off adds none. The count
    // also relies on the toggle starting off.
    EXPECT_EQ(c.source->playCount(), 2);
}

TEST_F(SoundTest, EnablingManyTimesLeavesOneListenerAndTakesTheCurrentVolume) {
    auto c = Make<engine::Button>("button");
    auto button = c.object->GetComponent<engine::Button>();
    // Starts by disabling, since Make hands the control over enabled. A subscription left behind
    // by any round would raise the counts above 0 and 1.
    for (int i = 0; i < 5; ++i) {
        c.sounds->SetEnabled(false);
        EXPECT_EQ(button->onClick().SubscriberCount(), 0u);
        c.sounds->SetEnabled(true);
        EXPECT_EQ(button->onClick().SubscriberCount(), 1u);
    }
    EXPECT_EQ(audio->OnSoundsVolumeChanged.SubscriberCount(), 1u);

    // Sound turned on while the player is disabled: it takes the volume when enabled again.
    c.sounds->SetEnabled(false);
    audio->SetSoundsVolume(true);
    // A disabled player has stopped listening, so the source keeps its old volume until the player
    // is enabled again.
    EXPECT_EQ(c.source->volume(), 0.f);
    c.sounds->SetEnabled(true);
    EXPECT_EQ(c.source->volume(), 1.f);

    // Destroyed, it no longer listens.
    scene.Destroy(*c.object);
    // Destruction is completed here, so the subscriber count is read only afterwards.
    scene.ProcessDestroyed();
    EXPECT_EQ(audio->OnSoundsVolumeChanged.SubscriberCount(), 0u);
    // Raises one more change with the control gone, which must not reach the destroyed player.
    audio->SetSoundsVolume(false);
}

TEST_F(SoundTest, MissingClipsOrAnInactiveSourcePlayNothing) {
    audio->SetSoundsVolume(true);
    // Built without clips, while sound is on, so the missing clips are the only reason for
    // silence.
    auto bare = Make<engine::Button>("bare", false);
    bare.sounds->PlayPressedSound();
    bare.sounds->PlayRolloverSound();
    EXPECT_EQ(bare.source->playCount(), 0);
    auto muted = Make<engine::Button>("muted");
    // Only the source is disabled; the player still has its clips and is called directly, so the
    // source's state must be what stops the sound.
    muted.source->SetEnabled(false);
    muted.sounds->PlayPressedSound();
    EXPECT_EQ(muted.source->playCount(), 0);
}

TEST_F(SoundTest, ASavedStateWithSoundOffLeavesTheButtonsSilent) {
    testsupport::TempFolder folder;
    engine::AppPaths::SetDataFolder(folder.path());
    testsupport::WriteFile(folder / "save.json", R"({"isVolumeOn": false, "favoriteAddonsID": []})");
    // Turned on first, so that the silence checked below has to come from the saved file and not
    // from the starting state.
    audio->SetSoundsVolume(true);
    auto c = Make<engine::Button>("button");
    auto manager = systems->AddComponent<persistence::DataPersistenceManager>();
    // The file name and the data folder must both be set before Construct, which loads the save at
    // once: the checks after it run without a frame in between.
    manager->fileName = "save.json";
    // The scene's audio system as the container hands it out: a pointer that does not own it.
    manager->Construct(std::shared_ptr<AudioSystem>(std::shared_ptr<void>(), audio.Get()), nullptr);
    EXPECT_FALSE(audio->isVolumeOn());
    EXPECT_EQ(c.source->volume(), 0.f);
    c.object->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(c.source->playCount(), 0);
    // The data folder is a static setting, so it is put back before the temporary folder goes out
    // of scope.
    engine::AppPaths::SetDataFolder({});
}

TEST_F(SoundTest, SwitchButtonsShowWhetherTheirItemIsSelected) {
    auto object = scene.CreateGameObject("card");
    auto button = object->AddComponent<engine::Button>();
    auto image = object->AddComponent<engine::Image>();
    auto sprite = object->AddComponent<SwitchSpriteButton>();
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    sprite->button = button;
    sprite->image = image;
    sprite->activeSprite = engine::Sprite::FromTexture(texture);
    sprite->inactiveSprite = engine::Sprite::FromTexture(texture);
    sprite->Switch(true);
    // The selected item's button cannot be pressed again; switching to false makes it pressable
    // once more.
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->sprite(), sprite->activeSprite);
    EXPECT_TRUE(sprite->IsActive());
    sprite->Switch(false);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(image->sprite(), sprite->inactiveSprite);

    auto active = scene.CreateGameObject("active", object.Get());
    auto inactive = scene.CreateGameObject("inactive", object.Get());
    auto state = object->AddComponent<SwitchStateButton>();
    state->activeState = Handle<engine::RectTransform>(active->rectTransform());
    state->inactiveState = Handle<engine::RectTransform>(inactive->rectTransform());
    // Shows one child and hides the other, so exactly one of the two is active after each switch.
    state->Switch(true);
    EXPECT_TRUE(active->activeSelf());
    EXPECT_FALSE(inactive->activeSelf());
    EXPECT_TRUE(state->IsActive());
    state->Switch(false);
    EXPECT_FALSE(active->activeSelf());
    EXPECT_TRUE(inactive->activeSelf());
    EXPECT_FALSE(state->IsActive());
}
