/*
 * Registers the add-on card and its scrolling list by name; scene files refer to these strings, so
 * changing one breaks the scenes using it.
 */
#include "widgets/addon_cards/AddonCardComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"
#include "widgets/addon_cards/AddonsScrollRect.h"

namespace widgets {

void RegisterAddonCardComponents(engine::ComponentRegistry& registry) {
    registry.Register<AddonScrollRectCardView>("AddonScrollRectCardView");
    registry.Register<AddonsScrollRect>("AddonsScrollRect");
}

}  // namespace widgets
