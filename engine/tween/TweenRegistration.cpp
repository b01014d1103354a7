/*
 * Hands the component registry a table that pairs text names with Ease values.
 */
#include "engine/tween/TweenRegistration.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/tween/Ease.h"

namespace engine {

void RegisterTweenTypes(ComponentRegistry& registry) {
    // The strings are what data must spell, independent of the enumerator names: changing one
    // stops existing data with the old spelling from matching, and an enumerator missing from this
    // table gets no name here.
    registry.RegisterEnum<Ease>({
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InExpo", Ease::InExpo},   {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},   {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
    });
}

}  // namespace engine
