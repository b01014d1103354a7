#include "frame/navigation/ScreenTypeMapper.h"

#include "engine/core/Errors.h"

namespace frame {

ScreenTypeMapper::ScreenTypeMapper(Resolver resolver) : _resolve(std::move(resolver)) {}

void ScreenTypeMapper::Map(ScreenViewModelMap screen, std::type_index viewModelType) {
    _map.insert_or_assign(screen, viewModelType);
}

std::shared_ptr<IScreenViewModel> ScreenTypeMapper::Resolve(ScreenViewModelMap screen) {
    auto it = _map.find(screen);
    if (it == _map.end())
        throw engine::KeyNotFound(std::string("No view-model class is mapped for the screen ") + ToString(screen) + ".");
    if (!_resolve) throw engine::InvalidOperation("The screen type mapper has no container.");
    return _resolve(it->second);
}

}  // namespace frame
