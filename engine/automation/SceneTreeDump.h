#pragma once
// The active scene tree as JSON, for dump_tree: each object's name, path, world rectangle,
// components, text and toggle state, with its active children.

#include <filesystem>
#include <string>

namespace engine {

class Scene;
class IAutomationUi;

class SceneTreeDump {
public:
    static std::string ToJson(const Scene& scene, const IAutomationUi* ui);
    // Throws IOError when the file cannot be written.
    static void Write(const Scene& scene, const IAutomationUi* ui, const std::filesystem::path& file);
};

}  // namespace engine
