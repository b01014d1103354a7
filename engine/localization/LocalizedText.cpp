/*
 * Turns a table reference into displayed text. RefreshString starts Resolve, which waits for the
 * raw text, puts the arguments in through Composed and hands the result to Show. The raw text is
 * kept, so new arguments need no second lookup. _shownLocale records the locale last requested and
 * is empty when the reference still has to be looked up; _request numbers the lookups so that late
 * results can be told apart.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/KeepAlive.h"
#include "engine/render/RichText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetReference(LocalizedStringReference reference) {
    // The same reference is skipped only if it was already requested; otherwise the call goes on
    // and tries again.
    if (reference == _reference && _shownLocale) return;
    _reference = std::move(reference);
    _shownLocale.reset();
    // While inactive nothing is looked up; the cleared _shownLocale makes the next OnEnable do it.
    if (isActiveAndEnabled()) RefreshString();
}

void LocalizedText::SetTable(std::string table) {
    LocalizedStringReference reference = _reference;
    reference.table = std::move(table);
    SetReference(std::move(reference));
}

void LocalizedText::SetEntry(std::string entry) {
    LocalizedStringReference reference = _reference;
    reference.entry = std::move(entry);
    SetReference(std::move(reference));
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    _arguments = std::move(arguments);
    // Before the first text arrives there is nothing to compose; Resolve picks up the stored
    // arguments when it finishes.
    if (_shownLocale && !_raw.empty()) Show(Composed());
}

void LocalizedText::SetTarget(TextSetter setter) {
    _target = std::move(setter);
    // A setter given late receives the text already shown, without waiting for the next change.
    if (!_current.empty() && _target) _target(_current);
}

void LocalizedText::OnEnable() {
    auto settings = LocalizationSettings::TryCurrent();
    if (!settings) {
        Log::Warning("LocalizedText on \"" + gameObject().name() +
                     "\": the localization package is not set up.");
        return;
    }
    // Drops an earlier connection first, so that there is one subscription at a time and a change
    // is not handled twice.
    Unsubscribe();
    _subscription =
        settings->OnSelectedLocaleChanged().Subscribe([self = KeepAlive(*this)](const Locale&) {
            // The component may be gone or inactive by the time the event is raised, so both are
            // checked on each call.
            if (LocalizedText* text = self.TryGet(); text && text->isActiveAndEnabled())
                text->RefreshString();
        });
    if (!_shownLocale || !(*_shownLocale == settings->SelectedLocale())) RefreshString();
}

void LocalizedText::OnDisable() {
    Unsubscribe();
}

void LocalizedText::OnDestroy() {
    Unsubscribe();
    ++_request;  // a result still on its way is dropped
}

void LocalizedText::Unsubscribe() {
    _subscription.Disconnect();
}

void LocalizedText::RefreshString() {
    auto settings = LocalizationSettings::TryCurrent();
    if (!settings || _reference->IsEmpty()) return;
    const Locale locale = settings->SelectedLocale();
    // Recorded when the request starts, not when the text arrives, so enabling again during a load
    // does not start a second lookup for the same locale.
    _shownLocale = locale;
    Resolve(KeepAlive(*this), settings, _reference, locale, ++_request).Forget();
}

// Static, with a handle instead of this, because the component can be destroyed during the wait.
// The settings are held by shared_ptr for the same span.
Task<void> LocalizedText::Resolve(Handle<LocalizedText> self, std::shared_ptr<LocalizationSettings> settings,
                                  LocalizedStringReference reference, Locale locale,
                                  unsigned long long request) {
    std::string text = co_await reference.GetLocalizedStringAsync(*settings, locale);
    LocalizedText* target = self.TryGet();
    // If request 1 (en) finishes after request 2 (ru) was started, _request is 2 and the en text
    // is dropped.
    if (!target || target->_request != request) co_return;
    target->_raw = std::move(text);
    target->Show(target->Composed());
}

std::string LocalizedText::Composed() const {
    // Arguments are values (a typed query, a name from the catalogue), never markup: on a label
    // that draws rich text they are escaped, while the table's own text keeps its tags.
    const GameObject* object = _target ? nullptr : owner();
    // With a setter in place object is null and label stays empty, so the arguments go in
    // unescaped.
    const auto label = object ? object->GetComponent<Text>() : Handle<Text>();
    if (!label || !label->supportRichText()) return Format(_raw, _arguments);
    std::vector<std::string> literal;
    literal.reserve(_arguments->size());
    for (const auto& argument : _arguments.get()) literal.push_back(RichText::Escape(argument));
    return Format(_raw, literal);
}

void LocalizedText::Show(const std::string& text) {
    // Stored before the setter and the event run, so currentText already matches what they
    // receive.
    _current = text;
    if (_target) {
        _target(text);
    } else if (GameObject* object = owner()) {
        if (auto label = object->GetComponent<Text>()) label->SetText(text);
    }
    _updated.Invoke(text);
}

// Works in a single pass: inserted arguments are not scanned again, so an argument that itself
// contains "{1}" stays as it is.
std::string LocalizedText::Format(const std::string& text, const std::vector<std::string>& arguments) {
    if (arguments.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            // Requires at least one digit, a closing brace and at most three digits, which keeps
            // stoul within range. For "{12}" at i = 0, end is 3 and the index is 12.
            if (end > i + 1 && end < text.size() && text[end] == '}' && end - i <= 4) {
                const std::size_t index = std::stoul(text.substr(i + 1, end - i - 1));
                if (index < arguments.size()) {
                    out += arguments[index];
                    // Moves to the closing brace; the loop's ++i then steps past it. An index
                    // without an argument falls through, and the placeholder is copied as written.
                    i = end;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace engine
