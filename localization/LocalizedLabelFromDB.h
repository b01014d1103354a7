#pragma once
// A label that shows a catalogue text, given its localization row, in the selected language: the
// text comes from the catalogue's column "<code>LocalizedString" and is read on a worker thread.
// Writing the id clears the label at once and loads the new text; only the newest load may set the
// text, so a late result of an earlier id or language never shows, and nothing reaches a destroyed
// label. Failures (a NULL text, a locale the catalogue lacks) go to the log and leave the text as it was.

#include <memory>
#include <string>

#include "engine/localization/Locale.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedFromDBComponent.h"

namespace catalogue {
class DataBaseCommandExecutorsProvider;
}

namespace localization {

class LocalizedLabelFromDB final : public engine::ComponentT<LocalizedLabelFromDB, LocalizedFromDBComponent> {
public:
    void Inject(engine::IInjector& injector) override;
    void Construct(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider);

    void SetLocalizationId(int localizationId) override;
    void UpdateLocale(const engine::Locale& locale) override;

    // The text of the row in the locale; the empty text when the row does not exist. Fails on a NULL
    // text ("Нет такой локали для текста") and on a locale the catalogue has no column for.
    engine::Task<std::string> Load(int localizationId, engine::Locale locale, engine::CancellationToken token);
    void CancelLocalizationLoading();

    // The label's current text (empty without a label).
    std::string text() const;
    bool IsLoading() const { return static_cast<bool>(_cts); }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<void> RunUpdate(engine::Handle<LocalizedLabelFromDB> self,
                                        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
                                        int localizationId, engine::Locale locale,
                                        std::shared_ptr<engine::CancellationTokenSource> source);
    static engine::Task<std::string> LoadFrom(
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, int localizationId,
        std::string localeCode);
    engine::Handle<engine::Text> Label();
    void SetText(const std::string& text);

    // A copy finds its own label and is injected on its own.
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _dbCommandExecutorsProvider{};
    engine::Handle<engine::Text> _text{};
    std::shared_ptr<engine::CancellationTokenSource> _cts{};
};

}  // namespace localization
