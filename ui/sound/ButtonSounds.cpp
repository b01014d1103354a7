/*
 * Keeps one audio source at the app's volume and plays press and hover clips through it. Construct
 * and OnEnable both lead to Listen, so the subscriptions are made whichever comes last, and
 * StopListening drops them together. Presses and hovers end in Play, which checks the volume at
 * that moment.
 */
#include "ui/sound/ButtonSounds.h"

#include "engine/automation/EventLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace ui {

void ButtonSounds::Inject(engine::IInjector& injector) {
    Construct(engine::Handle<AudioSystem>(injector.Resolve<AudioSystem>().get()));
}

void ButtonSounds::Construct(engine::Handle<AudioSystem> audioSystem) {
    // Listen returns early while it holds any connection, so the old ones must go before it can
    // follow the new system.
    StopListening();
    _audioSystem = std::move(audioSystem);
    if (isActiveAndEnabled()) Listen();
}

void ButtonSounds::Awake() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
    _selectable = gameObject().GetComponent<engine::Selectable>();
    if (_audioSource) _audioSource->SetVolume(CurrentVolume());
}

void ButtonSounds::OnEnable() {
    Listen();
}

void ButtonSounds::OnDisable() {
    StopListening();
}

float ButtonSounds::CurrentVolume() const {
    const AudioSystem* system = _audioSystem.TryGet();
    return system ? system->SoundsVolume() : 0.f;
}

void ButtonSounds::Listen() {
    // A second call while listening would subscribe again and play each press twice.
    if (!_listeners.Empty()) return;
    if (AudioSystem* system = _audioSystem.TryGet())
        _listeners.Add(system->OnSoundsVolumeChanged.Subscribe([this](float volume) { SetSoundVolume(volume); }));
    // The event reports later changes only; this picks up a volume set while the component was
    // disabled.
    SetSoundVolume(CurrentVolume());
    if (auto* button = dynamic_cast<engine::Button*>(_selectable.TryGet())) {
        _listeners.Add(button->onClick().Subscribe([this] { PlayPressedSound(); }));
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(_selectable.TryGet())) {
        _listeners.Add(toggle->onValueChanged().Subscribe([this](bool) { PlayPressedSound(); }));
    }
}

void ButtonSounds::StopListening() {
    _listeners.Clear();
}

void ButtonSounds::SetSoundVolume(float volume) {
    if (auto* source = _audioSource.TryGet()) source->SetVolume(volume);
}

void ButtonSounds::OnPointerEnter(engine::PointerEventData&) {
    PlayRolloverSound();
}

void ButtonSounds::PlayPressedSound() {
    Play(pressedSound);
}

void ButtonSounds::PlayRolloverSound() {
    Play(rolloverSound);
}

void ButtonSounds::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = _audioSource.TryGet();
    // With the sound off the volume is 0, so the clip is neither started nor logged; the same
    // holds without an audio system.
    if (!source || !source->isActiveAndEnabled() || CurrentVolume() <= 0.f || !clip) return;
    source->SetClip(clip);
    source->Play();
    engine::EventLog::Write("sound", {{"clip", clip->name()}});
}

}  // namespace ui
