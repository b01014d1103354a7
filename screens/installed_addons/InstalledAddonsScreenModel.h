#pragma once
// The installed add-ons screen reaches the list of add-ons handed to the game.

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/di/Dependencies.h"
#include "favorites/InstalledAddonsSystem.h"
#include "frame/core/IModel.h"

namespace screens {

class InstalledAddonsScreenModel final : public frame::IScreenModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<favorites::InstalledAddonsSystem>>;
    explicit InstalledAddonsScreenModel(std::shared_ptr<favorites::InstalledAddonsSystem> installed)
        : _installed(std::move(installed)) {
        if (!_installed) throw engine::ArgumentError("The installed add-ons screen needs the installed add-ons.");
    }

    // Latest hand-off first (a copy).
    std::vector<int> GetAddonsId() const { return _installed->InstalledAddons(); }
    void Dispose() override {}

private:
    std::shared_ptr<favorites::InstalledAddonsSystem> _installed;
};

}  // namespace screens
