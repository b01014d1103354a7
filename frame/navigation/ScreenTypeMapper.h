#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/di/Dependencies.h"
#include "frame/core/IScreenViewModel.h"
#include "frame/core/ScreenViewModelMap.h"

namespace engine {
class Container;
}

namespace frame {

// Builds a screen's view-model (with a fresh model and view) from the container.
//
// The table of screens and their view-model classes is filled by the screen modules' installers
// (RegisterScreen), since the frame is built before the screens and cannot name their classes.
class ScreenTypeMapper {
public:
    using Resolver = std::function<std::shared_ptr<IScreenViewModel>(std::type_index)>;
    using Inject = engine::Dependencies<engine::Container&>;

    explicit ScreenTypeMapper(engine::Container& container);
    explicit ScreenTypeMapper(Resolver resolver);
    virtual ~ScreenTypeMapper() = default;

    // Throws KeyNotFound for a screen without a class, InvalidCast when the class is not a screen
    // view-model.
    virtual std::shared_ptr<IScreenViewModel> Resolve(ScreenViewModelMap screen);

    template <class TViewModel>
    static void RegisterScreen(ScreenViewModelMap screen) {
        RegisterScreen(screen, std::type_index(typeid(TViewModel)));
    }
    static void RegisterScreen(ScreenViewModelMap screen, std::type_index viewModelType);
    bool IsMapped(ScreenViewModelMap screen) const { return _map.count(screen) > 0; }

protected:
    ScreenTypeMapper() = default;

private:
    std::unordered_map<ScreenViewModelMap, std::type_index> _map;
    Resolver _resolve;
};

}  // namespace frame
