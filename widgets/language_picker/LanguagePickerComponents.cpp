/*
 * Binds the picker's two component types to fixed string names in the caller's registry, and keeps
 * no state of its own.
 */
#include "widgets/language_picker/LanguagePickerComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "widgets/language_picker/LanguageScroll.h"
#include "widgets/language_picker/LanguageScrollImage.h"

namespace widgets {

void RegisterLanguagePickerComponents(engine::ComponentRegistry& r) {
    r.Register<LanguageScrollImage>("LanguageScrollImage");
    r.Register<LanguageScroll>("LanguageScroll");
}

}  // namespace widgets
