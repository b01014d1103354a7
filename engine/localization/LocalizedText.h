#pragma once
// Shows a text of the string tables in the selected locale and follows the selection: while it is
// active and enabled, a change of the selected locale updates it; a disabled one keeps its text and
// catches up when it is enabled again, if the locale changed meanwhile. The text goes to the setter
// given with SetTarget, or else to the Text component on the same object. "{0}", "{1}", ... in the
// text are replaced by the arguments, which a rich-text label shows literally.
//
// Results arrive asynchronously when a table is not loaded yet; only the latest request is shown,
// and nothing reaches a destroyed component.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocalizedStringReference.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/tasks/Task.h"

namespace engine {

class LocalizationSettings;

class LocalizedText final : public ComponentT<LocalizedText> {
public:
    using TextSetter = std::function<void(const std::string&)>;

    LocalizedText() = default;
    // A copy takes the reference and the arguments, not the original's target or state.

    const LocalizedStringReference& reference() const { return _reference; }
    // Shows the new reference's text (at once when its table is loaded).
    void SetReference(LocalizedStringReference reference);
    void SetTable(std::string table);
    void SetEntry(std::string entry);
    const std::vector<std::string>& arguments() const { return _arguments; }
    void SetArguments(std::vector<std::string> arguments);
    void SetTarget(TextSetter setter);

    // The text shown last (after the arguments were put in).
    const std::string& currentText() const { return _current; }
    // Raised with every text shown.
    Event<const std::string&>& OnUpdateString() { return _updated; }
    // Resolves the reference again in the selected locale.
    void RefreshString();

    // Replaces "{0}", "{1}", ... with the arguments; other braces stay.
    static std::string Format(const std::string& text, const std::vector<std::string>& arguments);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Task<void> Resolve(Handle<LocalizedText> self, std::shared_ptr<LocalizationSettings> settings,
                              LocalizedStringReference reference, Locale locale, unsigned long long request);
    // The table's text with the arguments put in, as the label shows it.
    std::string Composed() const;
    void Show(const std::string& text);
    void Unsubscribe();

    Value<LocalizedStringReference> _reference{this, "reference"};
    Value<std::vector<std::string>> _arguments{this, "arguments"};
    // What a copy of a template must work out again for itself.
    TextSetter _target{};
    std::string _raw{};
    std::string _current{};
    Event<const std::string&> _updated;
    Connection _subscription{};
    std::optional<Locale> _shownLocale{};
    unsigned long long _request{};
};

}  // namespace engine
