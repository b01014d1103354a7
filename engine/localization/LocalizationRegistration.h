#pragma once
// Makes the localization package's component and value types known to scene files:
//   {"type": "LocalizedText", "table": "UI", "entry": "continue", "arguments": ["2"]}
//   a LocalizedStringReference or LocalizedAssetReference field: {"table": "UI", "entry": "continue"}

namespace engine {

class ComponentRegistry;

void RegisterLocalizationTypes(ComponentRegistry& registry);

}  // namespace engine
