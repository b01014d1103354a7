/*
 * Builds a row of flags under a scroll's content and keeps the scroll and the selected locale in
 * step. InitializeAsync creates the flags, centres the current one and then subscribes to the
 * scroll. From there a tap moves the scroll, the scroll reports its current child, and SetLanguage
 * turns that index into a locale. Child position and position in AvailableLocales are treated as
 * the same number.
 */
#include "widgets/language_picker/LanguageScroll.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/WhenAll.h"

namespace widgets {

void LanguageScroll::Awake() {
    _scrollRect = gameObject().GetComponent<ui::FixedScrollRect>();
    if (!_scrollRect) engine::Log::Error("LanguageScroll on \"" + gameObject().Path() + "\" has no FixedScrollRect.");
}

// An assigned package wins over the current one; the choice is made anew at each call.
std::shared_ptr<engine::LocalizationSettings> LanguageScroll::Settings() const {
    auto settings = _settings ? _settings : engine::LocalizationSettings::TryCurrent();
    if (!settings) throw engine::InvalidOperation("The localization package has not been set up.");
    return settings;
}

engine::Task<void> LanguageScroll::Initialize() {
    // Settings() runs here, outside the coroutine, so a missing package throws at the call and not
    // through the returned task.
    return InitializeAsync(engine::KeepAlive(*this), Settings());
}

engine::Task<void> LanguageScroll::CreateFlags() {
    return CreateFlagsAsync(engine::KeepAlive(*this), Settings());
}

engine::Task<void> LanguageScroll::InitializeAsync(engine::Handle<LanguageScroll> self,
                                                   std::shared_ptr<engine::LocalizationSettings> settings) {
    co_await settings->InitializationOperation();
    co_await CreateFlagsAsync(self, settings);
    LanguageScroll& strip = *self;  // MissingReference when the strip went away meanwhile
    strip.ChangeLanguageToActual();
    // After the centring, so that opening the strip selects nothing.
    if (auto* scroll = strip._scrollRect.TryGet(); scroll && !strip.IsConnected())
        strip._connection = scroll->OnCurrentChildChanged().Subscribe([self](int index) {
            // The handle is captured instead of a pointer, so an index reported after the strip is
            // destroyed is ignored.
            if (auto* s = self.TryGet()) s->SetLanguage(index);
        });
}

engine::Task<void> LanguageScroll::CreateFlagsAsync(engine::Handle<LanguageScroll> self,
                                                    std::shared_ptr<engine::LocalizationSettings> settings) {
    // CreateFlags comes here without passing through InitializeAsync, so this coroutine has to
    // wait for the package itself.
    co_await settings->InitializationOperation();
    LanguageScroll& strip = *self;
    if (!strip._imageTemplate) throw engine::MissingReference("LanguageScroll has no _imageTemplate.");
    ui::FixedScrollRect* fixed = strip._scrollRect.TryGet();
    auto scrollView = fixed ? fixed->ScrollRect() : engine::Handle<ui::ScrollRectWithEvents>();
    if (!scrollView || !scrollView->content())
        throw engine::MissingReference("LanguageScroll has no scroll content for its flags.");
    engine::GameObject& content = scrollView->content()->gameObject();
    // The loop has no co_await, so the flag objects all exist, in locale order, before the wait on
    // their loads.
    std::vector<engine::Task<void>> flags;
    for (const engine::Locale& locale : settings->AvailableLocales()) {
        auto flag = strip.scene().Instantiate(*strip._imageTemplate, &content);
        flag->gameObject().SetActive(true);
        // A tap glides the flag to the centre, which selects it as a swipe there would.
        const int index = content.childCount() - 1;
        flag->OnTapped()
            .Subscribe([self, index] {
                // Before the subscription exists, a glide would centre a flag without selecting
                // its locale, so such taps are dropped.
                auto* s = self.TryGet();
                auto* scroll = s ? s->_scrollRect.TryGet() : nullptr;
                if (scroll && s->IsConnected()) scroll->SetChildWithLerp(index);
            })
            .Release();  // the flag's own event goes with the flag
        flags.push_back(flag->SetLocale(settings, locale));
    }
    co_await engine::WhenAll(std::move(flags));
}

// A negative index, for a selected locale that is not offered, leaves the scroll where it is.
void LanguageScroll::ChangeLanguageToActual() {
    auto settings = Settings();
    const int index = settings->IndexOf(settings->SelectedLocale());
    if (auto* scroll = _scrollRect.TryGet(); scroll && index >= 0) scroll->SetChildWithoutLerp(index);
}

void LanguageScroll::SetLanguage(int index) {
    try {
        auto settings = Settings();
        const auto& locales = settings->AvailableLocales();
        // With three locales, 0 to 2 pass; 3 throws and ends in the log below, as does a missing
        // package.
        if (index < 0 || index >= static_cast<int>(locales.size()))
            throw engine::ArgumentError("No offered locale has the index " + std::to_string(index) + ".");
        settings->SetSelectedLocale(locales[static_cast<std::size_t>(index)]);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The language cannot be changed: ") + e.what());
    }
}

}  // namespace widgets
