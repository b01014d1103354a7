/*
 * Registers the language picker's component types under fixed strings, which do not follow a
 * renamed C++ class by themselves.
 */
#include "localization/LanguagePickerComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "localization/LanguageScroll.h"
#include "localization/LanguageScrollImage.h"

namespace localization {

void RegisterLanguagePickerComponents(engine::ComponentRegistry& r) {
    r.Register<LanguageScrollImage>("LanguageScrollImage");
    r.Register<LanguageScroll>("LanguageScroll");
}

}  // namespace localization
