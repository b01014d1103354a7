/*
 * Turns a screen id into a view-model in two steps: a lookup in its own copy of the table, then a
 * resolver call for the class found.
 */
#include "frame/navigation/ScreenTypeMapper.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"

namespace frame {
namespace {
// A container without a table yields an empty map, so every lookup in it fails.
ScreenTable TableOfContainer(engine::Container& container) {
    if (auto table = container.TryResolve<ScreenTable>()) return *table;
    return {};
}
}  // namespace

// Screens added to the container's table after this copy are not seen. The lambda refers to the
// container, which must outlive the mapper.
ScreenTypeMapper::ScreenTypeMapper(engine::Container& container)
    : ScreenTypeMapper(TableOfContainer(container),
                       [&container](std::type_index type) { return container.Resolve<IScreenViewModel>(type); }) {}

ScreenTypeMapper::ScreenTypeMapper(ScreenTable table, Resolver resolver)
    : _map(std::move(table)), _resolve(std::move(resolver)) {}

std::shared_ptr<IScreenViewModel> ScreenTypeMapper::Resolve(ScreenViewModelMap screen) {
    const std::optional<std::type_index> type = _map.Find(screen);
    if (!type)
        throw engine::KeyNotFound(std::string("No view-model class is mapped for the screen ") + ToString(screen) +
                                  ".");
    return _resolve(*type);
}

}  // namespace frame
