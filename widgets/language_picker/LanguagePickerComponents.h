#pragma once

namespace engine {
class ComponentRegistry;
}

namespace widgets {

// Makes the language strip and its flag known to scene files.
void RegisterLanguagePickerComponents(engine::ComponentRegistry& registry);

}  // namespace widgets
