#pragma once
// A reference to an entry of a localized asset table: the asset differs per locale (a flag sprite per
// language). Scene files write it as {"table": "Flags", "entry": "flag"}.

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/localization/Locale.h"
#include "engine/tasks/Task.h"

namespace engine {

class LocalizationSettings;

struct LocalizedAssetReference {
    std::string table;
    std::string entry;

    bool IsEmpty() const { return table.empty() || entry.empty(); }
    bool operator==(const LocalizedAssetReference&) const = default;

    // The sprite of the given locale (not necessarily the selected one), from the current package.
    Task<std::shared_ptr<Sprite>> LoadSpriteAsync(const Locale& locale) const;
    Task<std::shared_ptr<Sprite>> LoadSpriteAsync(LocalizationSettings& settings, const Locale& locale) const;
};

}  // namespace engine
