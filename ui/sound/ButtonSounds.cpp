#include "ui/sound/ButtonSounds.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace ui {

ButtonSounds::ButtonSounds(const ButtonSounds& other)
    : ComponentT<ButtonSounds>(other),
      ISoundsVolumeObserver(),
      engine::IPointerEnterHandler(),
      pressedSound(other.pressedSound),
      rolloverSound(other.rolloverSound),
      _audioSystem(other._audioSystem) {}

ButtonSounds::~ButtonSounds() {
    StopListening();
}

void ButtonSounds::Inject(engine::IInjector& injector) {
    Construct(engine::Handle<AudioSystem>(injector.Resolve<AudioSystem>().get()));
}

void ButtonSounds::Construct(engine::Handle<AudioSystem> audioSystem) {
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
    if (_listening) return;
    _listening = true;
    if (AudioSystem* system = _audioSystem.TryGet())
        _volumeSubscription =
            system->OnSoundsVolumeChanged.Subscribe([this](float volume) { SetSoundVolume(volume); });
    SetSoundVolume(CurrentVolume());
    if (!_selectable) return;
    if (auto* button = dynamic_cast<engine::Button*>(_selectable.TryGet())) {
        _clickListener = button->onClick().AddListener([this] { PlayPressedSound(); });
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(_selectable.TryGet())) {
        _clickListener = toggle->onValueChanged().AddListener([this](bool) { PlayPressedSound(); });
        _listensToToggle = true;
    }
}

void ButtonSounds::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (AudioSystem* system = _audioSystem.TryGet())
        system->OnSoundsVolumeChanged.Unsubscribe(_volumeSubscription);
    _volumeSubscription = 0;
    if (_clickListener) {
        if (_listensToToggle) {
            if (auto* toggle = dynamic_cast<engine::Toggle*>(_selectable.TryGet()))
                toggle->onValueChanged().RemoveListener(_clickListener);
        } else if (auto* button = dynamic_cast<engine::Button*>(_selectable.TryGet())) {
            button->onClick().RemoveListener(_clickListener);
        }
    }
    _clickListener = 0;
    _listensToToggle = false;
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
    if (!source || !source->isActiveAndEnabled() || CurrentVolume() <= 0.f || !clip) return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace ui
