/*
 * Walks the active part of a scene depth first and builds an ordered JSON tree, so that keys keep
 * the order in which they are set. ToJson starts a recursive descent at each active root, and
 * Write puts the resulting text into a file. The text and toggle values come from the optional
 * interface object; without one those keys are left out.
 */
#include "engine/automation/SceneTreeDump.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/automation/IAutomationUi.h"
#include "engine/core/Errors.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to hundredths: 10.126 becomes 1012.6, then 1013, then 10.13.
float Round(float v) {
    return std::round(v * 100.f) / 100.f;
}

Json Describe(const GameObject& object, const IAutomationUi* ui) {
    Json node;
    node["name"] = object.name();
    node["path"] = object.Path();
    const Rect r = object.rectTransform().WorldRect();
    node["rect"] = {
        {"x", Round(r.x)}, {"y", Round(r.y)}, {"width", Round(r.width)}, {"height", Round(r.height)}};
    Json components = Json::array();
    for (const auto& c : object.components())
        if (!c->IsDestroyed()) components.push_back(c->TypeName());
    node["components"] = std::move(components);
    if (ui) {
        if (auto text = ui->VisibleText(object)) node["text"] = *text;
        if (auto on = ui->ToggleState(object)) node["is_on"] = *on;
    }
    Json children = Json::array();
    // An inactive child is skipped together with everything below it.
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) children.push_back(Describe(*child, ui));
    node["children"] = std::move(children);
    return node;
}

}  // namespace

std::string SceneTreeDump::ToJson(const Scene& scene, const IAutomationUi* ui) {
    Json root;
    root["screen"] = {{"width", scene.ScreenSize().x}, {"height", scene.ScreenSize().y}};
    Json objects = Json::array();
    for (const auto& object : scene.Roots())
        if (object->activeInHierarchy()) objects.push_back(Describe(*object, ui));
    root["objects"] = std::move(objects);
    // The replace handler puts a substitute character where a name or text is not valid UTF-8; the
    // default handler would throw and lose the whole dump.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

void SceneTreeDump::Write(const Scene& scene, const IAutomationUi* ui, const std::filesystem::path& file) {
    const std::string text = ToJson(scene, ui);
    if (file.has_parent_path()) {
        // A failure here is left to the open below, which then fails too and raises the IOError.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so the check must come after it to catch a late write error.
    out.close();
    if (!out) throw IOError("Cannot write \"" + file.string() + "\".");
}

}  // namespace engine
