#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "frame/core/IScreenViewModel.h"
#include "frame/core/ScreenViewModelMap.h"

namespace frame {

// Builds a screen's view-model (with a fresh model and view) from the container.
class ScreenTypeMapper {
public:
    using Resolver = std::function<std::shared_ptr<IScreenViewModel>(std::type_index)>;

    ScreenTypeMapper() = default;
    explicit ScreenTypeMapper(Resolver resolver);
    virtual ~ScreenTypeMapper() = default;

    // Throws when the screen has no view-model class or the class is not a screen view-model.
    virtual std::shared_ptr<IScreenViewModel> Resolve(ScreenViewModelMap screen);

    // The screens' view-model classes are registered by the screens' own code.
    void Map(ScreenViewModelMap screen, std::type_index viewModelType);
    bool IsMapped(ScreenViewModelMap screen) const { return _map.count(screen) > 0; }

private:
    std::unordered_map<ScreenViewModelMap, std::type_index> _map;
    Resolver _resolve;
};

}  // namespace frame
