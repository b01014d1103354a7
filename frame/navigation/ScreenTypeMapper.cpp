#include "frame/navigation/ScreenTypeMapper.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"

namespace frame {
namespace {
std::unordered_map<ScreenViewModelMap, std::type_index>& Table() {
    static std::unordered_map<ScreenViewModelMap, std::type_index> table;
    return table;
}
}  // namespace

void ScreenTypeMapper::RegisterScreen(ScreenViewModelMap screen, std::type_index viewModelType) {
    Table().insert_or_assign(screen, viewModelType);
}

ScreenTypeMapper::ScreenTypeMapper(engine::Container& container)
    : ScreenTypeMapper(
          [&container](std::type_index type) { return container.Resolve<IScreenViewModel>(type); }) {}

ScreenTypeMapper::ScreenTypeMapper(Resolver resolver) : _map(Table()), _resolve(std::move(resolver)) {}

std::shared_ptr<IScreenViewModel> ScreenTypeMapper::Resolve(ScreenViewModelMap screen) {
    auto it = _map.find(screen);
    if (it == _map.end())
        throw engine::KeyNotFound(std::string("No view-model class is mapped for the screen ") +
                                  ToString(screen) + ".");
    return _resolve(it->second);
}

}  // namespace frame
