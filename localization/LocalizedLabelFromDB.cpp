/*
 * Fills a text label from a catalogue row in the selected language. A new id on an enabled label,
 * or a new locale, leads to UpdateLocale, which cancels the previous load, makes a new
 * cancellation source and starts RunUpdate without awaiting it. RunUpdate reads the text through
 * LoadFrom and writes it only if its own source is still uncancelled. _cts is the shared state: it
 * holds the newest load's source and is empty when none is current. The provider must be set
 * before an update, or nothing is loaded.
 */
#include "localization/LocalizedLabelFromDB.h"

#include "catalogue/localizations/SelectLocalizedStringCommand.h"
#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Injector.h"
#include "engine/scene/KeepAlive.h"

namespace localization {

void LocalizedLabelFromDB::Inject(engine::IInjector& injector) {
    Construct(injector.Resolve<catalogue::DataBaseCommandExecutorsProvider>());
}

void LocalizedLabelFromDB::Construct(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider) {
    _dbCommandExecutorsProvider = std::move(provider);
}

void LocalizedLabelFromDB::Awake() {
    _text = gameObject().GetComponent<engine::Text>();
}

engine::Handle<engine::Text> LocalizedLabelFromDB::Label() {
    // Covers a call made before Awake has stored the label. Without an owner the handle stays
    // empty, and SetText then does nothing.
    if (!_text && owner()) _text = gameObject().GetComponent<engine::Text>();
    return _text;
}

std::string LocalizedLabelFromDB::text() const {
    if (const engine::Text* label = _text.TryGet()) return label->text();
    if (owner())
        if (auto label = gameObject().GetComponent<engine::Text>()) return label->text();
    return {};
}

void LocalizedLabelFromDB::SetText(const std::string& text) {
    if (auto label = Label()) label->SetText(text);
}

void LocalizedLabelFromDB::CancelLocalizationLoading() {
    // Cancelled before it is released: the running load holds its own reference to the source and
    // sees the request through its token.
    if (_cts) _cts->Cancel();
    _cts.reset();
}

void LocalizedLabelFromDB::SetLocalizationId(int localizationId) {
    // Comes before the clearing, so a load for the previous id cannot fill the label again. It
    // also covers a negative id, for which UpdateLocale returns before its own cancellation.
    CancelLocalizationLoading();
    _localizationId = localizationId;
    SetText({});
    // A label that is not shown yet loads when it is enabled.
    if (!isActiveAndEnabled()) {
        // Forgetting the locale makes the next OnEnable load even if the language is unchanged;
        // otherwise the text cleared above would stay empty.
        _onDisableLocale.reset();
        return;
    }
    if (auto locale = SelectedLocale()) UpdateLocale(*locale);
}

void LocalizedLabelFromDB::UpdateLocale(const engine::Locale& locale) {
    if (_localizationId < 0) return;
    // The newest update wins: queries are not ordered, so an older language's text must not land
    // after a newer one.
    CancelLocalizationLoading();
    if (!_dbCommandExecutorsProvider) {
        engine::Log::Error("The catalogue text on \"" + gameObject().name() +
                           "\" has no catalogue to read from.");
        return;
    }
    _cts = std::make_shared<engine::CancellationTokenSource>();
    RunUpdate(engine::KeepAlive(*this), _dbCommandExecutorsProvider, _localizationId, locale,
              _cts)
        .Forget();
}

engine::Task<void> LocalizedLabelFromDB::RunUpdate(
    engine::Handle<LocalizedLabelFromDB> self,
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, int localizationId,
    engine::Locale locale, std::shared_ptr<engine::CancellationTokenSource> source) {
    const engine::CancellationToken token = source->Token();
    try {
        auto load = LoadFrom(std::move(provider), localizationId, locale.code);
        std::string loaded = co_await std::move(load);
        // LoadFrom takes no token, so a cancelled load can still deliver its text; it is dropped
        // here.
        if (!token.IsCancellationRequested())
            if (LocalizedLabelFromDB* label = self.TryGet()) label->SetText(loaded);
    } catch (const engine::OperationCanceled&) {
    } catch (const std::exception& error) {
        if (!token.IsCancellationRequested()) engine::Log::Error(error.what());
    }
    source->Dispose();
    // Cleared only while it is still this load's source. If load B has replaced load A, A ends
    // with _cts holding B's source, which must stay there so that B can be cancelled.
    if (LocalizedLabelFromDB* label = self.TryGet(); label && label->_cts == source) label->_cts.reset();
}

engine::Task<std::string> LocalizedLabelFromDB::Load(int localizationId, engine::Locale locale,
                                                     engine::CancellationToken) {
    return LoadFrom(_dbCommandExecutorsProvider, localizationId, std::move(locale.code));
}

engine::Task<std::string> LocalizedLabelFromDB::LoadFrom(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, int localizationId,
    std::string localeCode) {
    if (!provider || !provider->ObjectsListCommandExecutor())
        throw engine::InvalidOperation("The catalogue is not open, so its texts cannot be read.");
    auto command = std::make_shared<catalogue::SelectLocalizedStringCommand>();
    command->Id = localizationId;
    command->Locale = std::move(localeCode);
    // Shared with the reader callback, so the string lives as long as either side needs it.
    auto result = std::make_shared<std::string>();
    auto query = provider->ObjectsListCommandExecutor()->ExecuteReaderAsync(
        command, [result](catalogue::DataBaseReader& reader) {
            if (!reader.NextRow()) return;
            if (reader.IsNull(0)) throw engine::KeyNotFound("Нет такой локали для текста");
            *result = reader.GetText(0);
        });
    co_await std::move(query);
    co_return std::move(*result);
}

void LocalizedLabelFromDB::OnDestroy() {
    CancelLocalizationLoading();
}

}  // namespace localization
