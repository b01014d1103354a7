#pragma once

namespace engine {
class ComponentRegistry;
}

namespace localization {

// Makes the language strip and its flag known to scene files.
void RegisterLanguagePickerComponents(engine::ComponentRegistry& registry);

}  // namespace localization
