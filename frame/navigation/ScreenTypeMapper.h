#pragma once
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/di/Dependencies.h"
#include "frame/core/IScreenViewModel.h"
#include "frame/core/ScreenViewModelMap.h"
#include "frame/navigation/ScreenTable.h"

namespace engine {
class Container;
}

namespace frame {

// Builds a screen's view-model (with a fresh model and view) from the container.
//
// Which class each screen resolves to comes from the container's ScreenTable, which the screen
// installers fill (InstallScreen), since the frame is built before the screens and cannot name their
// classes.
class ScreenTypeMapper {
public:
    using Resolver = std::function<std::shared_ptr<IScreenViewModel>(std::type_index)>;
    using Inject = engine::Dependencies<engine::Container&>;

    explicit ScreenTypeMapper(engine::Container& container);
    ScreenTypeMapper(ScreenTable table, Resolver resolver);
    virtual ~ScreenTypeMapper() = default;

    // Throws KeyNotFound for a screen without a class, InvalidCast when the class is not a screen
    // view-model.
    virtual std::shared_ptr<IScreenViewModel> Resolve(ScreenViewModelMap screen);

    bool IsMapped(ScreenViewModelMap screen) const { return _map.Contains(screen); }

protected:
    ScreenTypeMapper() = default;

private:
    ScreenTable _map;
    Resolver _resolve;
};

}  // namespace frame
