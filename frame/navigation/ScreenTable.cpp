/*
 * Keeps one view-model class per screen and gives a container its single table, creating it on
 * demand.
 */
#include "frame/navigation/ScreenTable.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

namespace frame {

void ScreenTable::Add(ScreenViewModelMap screen, std::type_index viewModelType) {
    // try_emplace leaves an existing entry untouched, so it->second still names the first class
    // for the message.
    const auto [it, added] = _map.try_emplace(screen, viewModelType);
    if (added) return;
    throw engine::InvalidOperation(std::string("The screen ") + ToString(screen) + " is installed twice: by " +
                                   engine::TypeName(it->second) + " and by " + engine::TypeName(viewModelType) +
                                   ".");
}

ScreenTable& ScreenTable::Of(engine::Container& container) {
    // Later calls find the binding and resolve the same instance, so the installers' entries
    // gather in one table.
    if (!container.HasBinding<ScreenTable>())
        container.Bind<ScreenTable>().FromInstance(std::make_shared<ScreenTable>());
    return *container.Resolve<ScreenTable>();
}

}  // namespace frame
