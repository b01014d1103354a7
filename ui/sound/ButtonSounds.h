#pragma once
// Plays a button's or toggle's click sound, and the hover sound when the pointer enters, through
// the audio source on the same object, at the app's sound volume. It follows the volume only while
// enabled, and takes the current volume again on every enable.

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "ui/sound/AudioSystem.h"
#include "ui/sound/ISoundsVolumeObserver.h"

namespace ui {

class ButtonSounds : public engine::ComponentT<ButtonSounds>,
                     public ISoundsVolumeObserver,
                     public engine::IPointerEnterHandler {
public:
    // A copy keeps the clips and the audio system; it finds its own source and control.
    engine::Asset<engine::AudioClip> pressedSound{this, "pressedSound"};
    engine::Asset<engine::AudioClip> rolloverSound{this, "rolloverSound"};

    void Inject(engine::IInjector& injector) override;
    void Construct(engine::Handle<AudioSystem> audioSystem);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSoundVolume(float volume) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void PlayPressedSound();
    void PlayRolloverSound();

private:
    void Listen();
    void StopListening();
    float CurrentVolume() const;
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Handle<AudioSystem> _audioSystem;
    engine::Handle<engine::AudioSource> _audioSource{};
    engine::Handle<engine::Selectable> _selectable{};
    engine::Connections _listeners{};
};

}  // namespace ui
