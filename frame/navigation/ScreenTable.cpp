/*
 * Gives a container its one screen table; checking for a binding first keeps entries that earlier
 * installers added.
 */
#include "frame/navigation/ScreenTable.h"

#include "engine/di/Container.h"

namespace frame {

ScreenTable& ScreenTable::Of(engine::Container& container) {
    if (!container.HasBinding<ScreenTable>())
        container.Bind<ScreenTable>().FromInstance(std::make_shared<ScreenTable>());
    return *container.Resolve<ScreenTable>();
}

}  // namespace frame
