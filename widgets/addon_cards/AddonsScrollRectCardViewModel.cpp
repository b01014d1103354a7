/*
 * Reads the bound add-on's data through the model and publishes it in a reactive property.
 * LoadData stores a new token source in _loadCts and hands the same source to the static Load
 * coroutine, so CancelLoad can reach a read that is suspended. AddonId has to be set before
 * LoadData, which copies its value into the coroutine.
 */
#include "widgets/addon_cards/AddonsScrollRectCardViewModel.h"

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"

namespace widgets {

AddonsScrollRectCardViewModel::AddonsScrollRectCardViewModel(std::shared_ptr<AddonsScrollRectCardModel> model)
    : _model(std::move(model)) {
    if (!_model) throw engine::ArgumentError("An add-on card needs its model.");
}

AddonsScrollRectCardViewModel::~AddonsScrollRectCardViewModel() {
    CancelLoad();
}

void AddonsScrollRectCardViewModel::CancelLoad() {
    if (_loadCts) _loadCts->Cancel();
    _loadCts.reset();
}

engine::Task<void> AddonsScrollRectCardViewModel::LoadData() {
    CancelLoad();
    _loadCts = std::make_shared<engine::CancellationTokenSource>();
    return Load(engine::KeepAlive(*this), AddonId, _loadCts);
}

// The shared pointer lives in the coroutine's frame, so the view model outlasts a suspended read.
engine::Task<void> AddonsScrollRectCardViewModel::Load(std::shared_ptr<AddonsScrollRectCardViewModel> self,
                                                       int addonId,
                                                       std::shared_ptr<engine::CancellationTokenSource> source) {
    const engine::CancellationToken token = source->Token();
    try {
        auto read = self->_model->GetAddonCardData(addonId, token);
        std::shared_ptr<const AddonCardDto> data = co_await std::move(read);
        token.ThrowIfCancellationRequested();
        // Cleared before the value is published, so a subscriber reacting to it finds no load
        // under way.
        if (self->_loadCts == source) self->_loadCts.reset();
        self->AddonCardData.SetValue(std::move(data));
    } catch (const engine::OperationCanceled&) {
        // A cancelled load ends quietly.
    }
    source->Dispose();
}

void AddonsScrollRectCardViewModel::SetAddonIsFavorite(bool isToggleOn) {
    _model->SetAddonIsFavorite(AddonId, isToggleOn);
}

void AddonsScrollRectCardViewModel::Dispose() {
    CancelLoad();
}

}  // namespace widgets
