/*
 * Builds game objects from JSON scene files in two passes. The first pass creates the tree of
 * objects and components and queues pointers to their JSON values; the second sets those values,
 * so a reference can name an object written later in the file. State holds what loads share:
 * parsed documents, stored templates, asset loaders and styles. Build holds what a single load
 * needs and is the LoadContext that setters talk to. Templates loaded by key are reused while they
 * exist, whereas live objects are built anew. Asset loaders and styles must be set before a load
 * that uses them.
 */
#include "engine/scene/serialization/SceneLoader.h"

#include "engine/scene/Field.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/LoadContext.h"
#include "engine/scene/serialization/TemplateSource.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kExtension = ".json";

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "templates/card" for "templates/card.json" and "templates/card" alike.
std::string NormalKey(const std::string& key) {
    // Takes off one ending only, so "a.json.json" gives "a.json".
    return EndsWith(key, kExtension) ? key.substr(0, key.size() - std::string(kExtension).size()) : key;
}

// Normalizing first keeps the ending from doubling when the key already has it.
std::string DisplayName(const std::string& key) {
    return NormalKey(key) + kExtension;
}

// "templates/card.json" gives "card", the name of a file's root object when the file gives none.
std::string Stem(const std::string& key) {
    const std::string normal = NormalKey(key);
    const auto slash = normal.find_last_of('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

// JSON has no comment syntax, so keys that start with "//" serve as notes and are skipped.
// Searching backwards from position 0 tests only the start of the key.
bool IsComment(const std::string& key) {
    return key.rfind("//", 0) == 0;
}

// A JSON pointer segment: "~" and "/" are escaped.
std::string EscapeSegment(const std::string& segment) {
    // A single pass over the characters keeps the "~" of an added "~1" from being escaped again:
    // "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : segment) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// An empty path gives an empty string, the JSON pointer of the whole document, which
// SceneFileError leaves out of its message.
std::string Pointer(const std::vector<std::string>& path) {
    std::string out;
    // Appended, not "x" + string: g++ 12 at -O3 warns falsely (-Wrestrict) about that operator+.
    for (const auto& segment : path) out.append("/").append(EscapeSegment(segment));
    return out;
}

// Line and column of a byte offset, for syntax errors.
std::string Position(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The reason without nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 2: " prefix.
std::string ParseReason(const std::string& what) {
    // Cuts at the first ": " only, so that later colons stay in the reason. A text without one is
    // returned whole.
    const auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Decides how the root is created: Template uses CreateTemplate, Live puts an inactive object
// under the given parent.
enum class Mode { Template, Live };

}  // namespace

// What the loads of one SceneLoader share. Build works on it by reference, and a nested template
// load uses the same State with a Build of its own.
struct SceneLoader::State {
    State(Scene& s, std::vector<std::filesystem::path> r, const ComponentRegistry& reg)
        : scene(s), roots(std::move(r)), registry(reg) {}

    // The scene and the registry are held by reference and must outlive the loader.
    Scene& scene;
    std::vector<std::filesystem::path> roots;
    const ComponentRegistry& registry;
    std::unordered_map<std::type_index, AssetLoader> assetLoaders;
    // Starts as an empty object, so that before a style sheet is set a style reference fails as an
    // unknown name.
    json styles = json::object();
    // Parsed files by normalized key. Entries are not dropped, so a file changed on disk after its
    // first load keeps its old content for this loader.
    std::map<std::string, std::shared_ptr<const json>> documents;
    // Handles by normalized key, which let LoadTemplate notice a template destroyed since. An
    // entry is made while its template is still being set up.
    std::map<std::string, Handle<GameObject>> templates;

    std::filesystem::path Resolve(const std::string& key) const {
        const std::string normal = NormalKey(key);
        // Earlier roots win, and within a root the name with the ending comes first. For "a/b" and
        // roots R1 and R2 the order is R1/a/b.json, R1/a/b, R2/a/b.json, R2/a/b.
        for (const auto& root : roots) {
            for (const std::string& candidate : {normal + kExtension, normal}) {
                const auto path = root / candidate;
                if (PackagedFile::Exists(path)) return path;
            }
        }
        std::string folders;
        for (const auto& root : roots) folders += (folders.empty() ? "" : ", ") + root.string();
        throw FileNotFound("No scene file \"" + DisplayName(key) + "\" in the content folders (" + folders +
                           ").");
    }

    static std::shared_ptr<const json> Parse(const std::string& text, const std::string& name) {
        try {
            return std::make_shared<const json>(json::parse(text));
        } catch (const json::parse_error& e) {
            // A syntax error has no JSON path yet, so the line and column take its place in the
            // error.
            throw SceneFileError(name, Position(text, e.byte), ParseReason(e.what()));
        }
    }

    std::shared_ptr<const json> Document(const std::string& key) {
        const std::string normal = NormalKey(key);
        if (auto it = documents.find(normal); it != documents.end()) return it->second;
        const auto path = Resolve(key);
        const std::optional<std::string> text = PackagedFile::Read(path);
        if (!text) throw IOError("Cannot read the scene file " + path.string() + ".");
        auto document = Parse(*text, DisplayName(key));
        // Stored only once parsing has succeeded, so a file that failed is read again at the next
        // request.
        documents.emplace(normal, document);
        return document;
    }

    Handle<GameObject> LoadTemplate(const std::string& key);
};

namespace {

// One use of one file within a load. A template used twice gets two scopes, so its ids do not
// clash and its references stay inside their own instance.
struct Scope {
    std::string file;  // display name
    GameObject* root = nullptr;
    // Filled while objects are built and read when references are resolved, which is why an id may
    // be used before the object that declares it.
    std::map<std::string, GameObject*> ids;
    std::string includedFrom;
};

// One set of values waiting for the second pass. The pointers must stay valid until ApplyAll has
// run; the path is a copy, because the segments on the live path are gone by then.
struct Pending {
    Component* component;
    const ComponentType* type;
    const json* values;
    std::vector<std::string> path;
    Scope* scope;
    GameObject* object;
    bool isComponentEntry;  // its "type" key names the type
};

// One load: builds every object and component first, then sets the properties.
class Build final : public LoadContext {
public:
    Build(SceneLoader::State& loader, Mode mode, GameObject* parent)
        : _loader(loader), _mode(mode), _parent(parent) {}

    // Pass one and two for a whole file; returns the root (inactive until Finish).
    GameObject& Run(const json& document, const std::string& key,
                    const std::function<void(GameObject&)>& onBuilt) {
        Scope& scope = NewScope(DisplayName(key), {});
        // The chain starts with the file itself, so that a template inside it that names this file
        // is caught as a circle.
        _fileChain.push_back(NormalKey(key));
        try {
            GameObject& root = BuildNode(document, nullptr, scope, Stem(key), true);
            // Runs between the passes: the whole tree exists, but no queued value has been set
            // yet.
            if (onBuilt) onBuilt(root);
            ApplyAll();
            return root;
        } catch (...) {
            // The unfinished root is destroyed before the error goes on to the caller.
            Abandon();
            throw;
        }
    }

    void Abandon() {
        // The root is null when the error came before it was created, and it may already be
        // destroyed, for example by a hook.
        if (_root && !_root->IsDestroyed()) _loader.scene.Destroy(*_root);
    }

    // The root's "active" value is only remembered during the build. The caller applies it once
    // every property is set.
    bool desiredActive() const { return _desiredActive; }
    GameObject* root() const { return _root; }

    // LoadContext.
    const ComponentRegistry& registry() const override { return _loader.registry; }
    Scene& scene() const override { return _loader.scene; }
    GameObject& object() const override {
        if (!_object) throw InvalidOperation("No object is being set up.");
        return *_object;
    }
    // Returns a reference, so the case without a scope needs a member string to refer to.
    const std::string& file() const override { return _scope ? _scope->file : _noFile; }
    std::string jsonPath() const override { return Pointer(_path); }
    void PushPath(std::string segment) override { _path.push_back(std::move(segment)); }
    void PopPath() override {
        if (!_path.empty()) _path.pop_back();
    }
    SceneFileError MakeError(const std::string& reason) const override {
        return SceneFileError(file(), jsonPath(), reason, _scope ? _scope->includedFrom : std::string());
    }

    GameObject* ResolveObject(const json& reference) override {
        if (reference.is_null()) return nullptr;
        // The size must be 1, so an object with a further key beside "ref" or "template" ends at
        // the error below.
        if (reference.is_object() && reference.size() == 1 && reference.contains("ref")) {
            const json& target = reference["ref"];
            if (!target.is_string()) Fail("\"ref\" takes a path of names or \"#id\"");
            const std::string path = target.get<std::string>();
            if (path.empty() || path == ".") return _scope->root;
            if (path[0] == '#') {
                // Ids are looked up in the scope of the file that holds the reference. An id
                // declared inside an instanced template is not found from the outer file.
                auto it = _scope->ids.find(path.substr(1));
                if (it == _scope->ids.end())
                    Fail("no object with the id \"" + path.substr(1) + "\" in this file");
                return it->second;
            }
            GameObject* found = _scope->root->Find(path);
            if (!found)
                Fail("no object \"" + path + "\" under the root \"" + _scope->root->name() +
                     "\" of this file");
            return found;
        }
        if (reference.is_object() && reference.size() == 1 && reference.contains("template")) {
            const json& key = reference["template"];
            if (!key.is_string()) Fail("\"template\" takes the key of a scene file");
            try {
                // This may start another Build while this one is setting properties. That Build
                // has its own path and scopes, so this one's place is kept. Templates that refer
                // to each other get the stored object, possibly before all its values are set.
                Handle<GameObject> stored = _loader.LoadTemplate(key.get<std::string>());
                return stored.Get();
            } catch (const SceneFileError& e) {
                // An error that already says where its file was included keeps that nearest place.
                // Otherwise the place of this reference is added.
                if (!e.includedFrom().empty()) throw;
                throw SceneFileError(e.file(), e.jsonPath(), e.reason(), file() + " at " + jsonPath());
            } catch (const FileNotFound& e) {
                // A missing file is reported at the reference that asked for it, since there is no
                // other file to point into.
                Fail(e.what());
            }
        }
        Fail("expected {\"ref\": \"Path/From/Root\"}, {\"ref\": \"#id\"}, {\"template\": \"key\"} or null");
    }

    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& key) override {
        auto it = _loader.assetLoaders.find(type);
        if (it == _loader.assetLoaders.end())
            Fail("no loader for assets of type " + registry().NameOf(type) + " is set up");
        std::shared_ptr<void> asset;
        try {
            // Whatever standard exception the loader throws is reported at the path of the asset
            // key. A null result counts as a failure too, so setters get an asset or an error.
            asset = it->second(key);
        } catch (const std::exception& e) {
            Fail("cannot load the asset \"" + key + "\": " + e.what());
        }
        if (!asset) Fail("cannot load the asset \"" + key + "\"");
        return asset;
    }

private:
    Scope& NewScope(std::string file, std::string includedFrom) {
        _scopes.push_back(Scope{std::move(file), nullptr, {}, std::move(includedFrom)});
        return _scopes.back();
    }

    // Sets which file and object errors and references relate to. Building a nested node changes
    // both, so callers enter their own scope again afterwards.
    void Enter(Scope& scope, GameObject* object) {
        _scope = &scope;
        _object = object;
    }

    GameObject& CreateObject(const std::string& name, GameObject* parent, bool buildRoot) {
        // Only the root depends on the mode; everything else is created under its parent.
        if (!buildRoot) return *_loader.scene.CreateGameObject(name, parent);
        Handle<GameObject> created;
        if (_mode == Mode::Template) {
            created = _loader.scene.CreateTemplate(name);
        } else {
            created = _loader.scene.CreateGameObject(name, _parent);
            created->SetActive(false);  // nothing wakes before every value is set
        }
        // Remembered as soon as it exists, so that Abandon can destroy it if a later step fails.
        _root = created.Get();
        return *_root;
    }

    void CheckKeys(const json& node) {
        static const std::vector<std::string> known = {"name",       "id",       "active",   "rect",
                                                       "components", "children", "template", "overrides"};
        // Unknown keys are errors, so a slip such as "childern" is reported instead of silently
        // dropping the children.
        for (const auto& [key, value] : node.items()) {
            if (IsComment(key) || std::find(known.begin(), known.end(), key) != known.end()) continue;
            // Pushed before Fail so that the error path ends at the offending key.
            PathSegment segment(*this, key);
            Fail("unknown key \"" + key +
                 "\" (an object takes name, id, active, rect, components, children, "
                 "template and overrides)");
        }
        if (node.contains("overrides") && !node.contains("template")) {
            PathSegment segment(*this, "overrides");
            Fail("\"overrides\" belongs to a node made from a template");
        }
    }

    // The key must be present, because operator[] on a const JSON object does not handle a missing
    // one. Callers check with contains first.
    std::string ReadString(const json& node, const char* key) {
        PathSegment segment(*this, key);
        if (!node[key].is_string()) Fail(std::string("\"") + key + "\" takes a string");
        return node[key].get<std::string>();
    }

    // Creates one node and, by recursion, its children, leaving property values in the queue. The
    // scope belongs to the file the node is written in. buildRoot is true for the root of the
    // whole load and is passed on when that root is itself an instance of a template.
    GameObject& BuildNode(const json& node, GameObject* parent, Scope& scope, const std::string& defaultName,
                          bool buildRoot) {
        // The node's object does not exist yet, so the parent stands in for it; at the top of a
        // load it is null.
        Enter(scope, parent);
        if (!node.is_object()) Fail("an object is written as a JSON object");
        CheckKeys(node);

        GameObject* object = nullptr;
        if (node.contains("template")) {
            object = &BuildInstance(node, parent, scope, buildRoot);
        } else {
            const std::string name = node.contains("name") ? ReadString(node, "name") : defaultName;
            object = &CreateObject(name, parent, buildRoot);
        }
        if (!scope.root) {
            // The root of a file; a file whose root is an instance of another names itself.
            scope.root = object;
            // An instance root already carries the source of the inner file. If "big.json" has a
            // root made from "card", the key is first "card" and then becomes "big".
            if (auto source = object->GetComponent<TemplateSource>())
                source->SetKey(NormalKey(scope.file));
            else
                object->AddComponent<TemplateSource>(NormalKey(scope.file));
        }
        Enter(scope, object);

        // A plain object already got this name when it was created. For an instance this replaces
        // the name that came from the template.
        if (node.contains("name")) object->SetName(ReadString(node, "name"));
        if (node.contains("id")) {
            const std::string id = ReadString(node, "id");
            PathSegment segment(*this, "id");
            // emplace keeps the first entry and returns false for a duplicate, which makes a
            // repeated id an error.
            if (!scope.ids.emplace(id, object).second)
                Fail("the id \"" + id + "\" is used twice in this file");
        }
        if (node.contains("active")) {
            PathSegment segment(*this, "active");
            if (!node["active"].is_boolean()) Fail("\"active\" takes true or false");
            const bool active = node["active"].get<bool>();
            // A root made from a template stores the template's value first and this node's value
            // after it, so the outer file wins.
            if (buildRoot)
                _desiredActive = active;
            else
                object->SetActive(active);
        }
        if (node.contains("rect")) {
            PathSegment segment(*this, "rect");
            // The rect is set through the registry like any component, and is queued ahead of the
            // node's own components.
            Defer(&object->rectTransform(), registry().Find("RectTransform"), node["rect"], scope, *object,
                  false);
        }
        if (node.contains("components")) BuildComponents(node["components"], *object, scope);
        // The template's own values were queued by BuildInstance, so these come later in the queue
        // and win: a color "red" in the template and "blue" here ends as "blue". This node's
        // "children" are not built yet, so an override path cannot reach them.
        if (node.contains("overrides")) BuildOverrides(node["overrides"], *object, scope);
        if (node.contains("children")) {
            PathSegment segment(*this, "children");
            const json& children = node["children"];
            if (!children.is_array()) Fail("\"children\" takes an array of objects");
            for (std::size_t i = 0; i < children.size(); ++i) {
                PathSegment index(*this, std::to_string(i));
                BuildNode(children[i], object, scope, "GameObject", false);
                // The child's call left the scope's current object set to the child.
                Enter(scope, object);
            }
        }
        return *object;
    }

    GameObject& BuildInstance(const json& node, GameObject* parent, Scope& scope, bool buildRoot) {
        const std::string key = ReadString(node, "template");
        const std::string normal = NormalKey(key);
        PathSegment segment(*this, "template");
        // The chain holds only the files now open, so the same template may appear twice side by
        // side. If "a" contains "b" and "b" contains "a", the message shows "a -> b -> a".
        if (std::find(_fileChain.begin(), _fileChain.end(), normal) != _fileChain.end()) {
            std::string chain;
            for (const auto& f : _fileChain) chain += f + " -> ";
            Fail("the template \"" + key + "\" contains itself (" + chain + normal + ")");
        }
        std::shared_ptr<const json> document;
        try {
            document = _loader.Document(key);
        } catch (const FileNotFound& e) {
            Fail(e.what());
        } catch (const SceneFileError& e) {
            // The error keeps its place in the inner file and gains the place in this file that
            // included it.
            throw SceneFileError(e.file(), e.jsonPath(), e.reason(), scope.file + " at " + jsonPath());
        }
        // Queued values point into this document, so the build shares its ownership until the
        // second pass is over.
        _keepAlive.push_back(document);
        // The place of inclusion must be taken before the path is cleared. From then on paths
        // start at the root of the inner file.
        Scope& inner = NewScope(DisplayName(key), scope.file + " at " + jsonPath());
        auto savedPath = std::move(_path);
        _path.clear();
        _fileChain.push_back(normal);
        GameObject& object = BuildNode(*document, parent, inner, Stem(key), buildRoot);
        _fileChain.pop_back();
        // Put back before the "template" segment goes out of scope, since its destructor removes
        // the last entry of the path.
        _path = std::move(savedPath);
        Enter(scope, &object);
        return object;
    }

    void BuildComponents(const json& components, GameObject& object, Scope& scope) {
        PathSegment segment(*this, "components");
        if (!components.is_array()) Fail("\"components\" takes an array of components");
        for (std::size_t i = 0; i < components.size(); ++i) {
            PathSegment index(*this, std::to_string(i));
            const json& entry = components[i];
            if (!entry.is_object()) Fail("a component is written as a JSON object with a \"type\"");
            if (!entry.contains("type")) Fail("the component has no \"type\"");
            const std::string typeName = ReadString(entry, "type");
            const ComponentType* type = registry().Find(typeName);
            if (!type) {
                PathSegment at(*this, "type");
                Fail("unknown component type \"" + typeName + "\"");
            }
            if (!type->CanCreate()) {
                PathSegment at(*this, "type");
                Fail("the component type " + typeName + " cannot be added from a scene file");
            }
            Component* component = nullptr;
            try {
                // Components are created in the first pass, so that overrides can find them and
                // setters see the complete tree.
                component = &type->Create(object);
            } catch (const SceneFileError&) {
                // Already names its place, so it passes unchanged. Other exceptions get this
                // component's path.
                throw;
            } catch (const std::exception& e) {
                Fail("cannot add " + typeName + ": " + e.what());
            }
            // The last argument tells Apply that the entry also holds "type", which is not a
            // property.
            Defer(component, type, entry, scope, object, true);
        }
    }

    void BuildOverrides(const json& overrides, GameObject& instance, Scope& scope) {
        PathSegment segment(*this, "overrides");
        if (!overrides.is_object())
            Fail("\"overrides\" takes an object of paths, each with an object of component types");
        for (const auto& [path, components] : overrides.items()) {
            if (IsComment(path)) continue;
            PathSegment at(*this, path);
            // An empty path or "." means the root of the instance.
            GameObject* target = path.empty() || path == "." ? &instance : instance.Find(path);
            if (!target) Fail("no object \"" + path + "\" in the template");
            if (!components.is_object()) Fail("expected an object of component types and their properties");
            for (const auto& [typeName, values] : components.items()) {
                if (IsComment(typeName)) continue;
                PathSegment typeSegment(*this, typeName);
                const ComponentType* type = registry().Find(typeName);
                if (!type) Fail("unknown component type \"" + typeName + "\"");
                Component* component = nullptr;
                // Takes the first component of the type that is not destroyed, so with two of the
                // same type on an object only the first can be overridden.
                for (const auto& c : target->components())
                    if (!c->IsDestroyed() && type->IsInstance(*c)) {
                        component = c.get();
                        break;
                    }
                if (!component) Fail("the object \"" + path + "\" has no " + typeName);
                Defer(component, type, values, scope, *target, false);
            }
        }
    }

    // Stores the address of the values, so they must be part of a document that outlives the
    // second pass, not a temporary.
    void Defer(Component* component, const ComponentType* type, const json& values, Scope& scope,
               GameObject& object, bool isComponentEntry) {
        if (!type) Fail("internal: the component type is not registered");
        _pending.push_back({component, type, &values, _path, &scope, &object, isComponentEntry});
    }

    void ApplyAll() {
        // Values are set in the order they were queued, which overrides rely on. The queue must
        // not grow here, because p refers to an element of it.
        for (std::size_t i = 0; i < _pending.size(); ++i) {
            const Pending& p = _pending[i];
            // Restores the place where the entry was queued, so that errors and references work as
            // if the file were still being read there.
            Enter(*p.scope, p.object);
            _path = p.path;
            Apply(p);
        }
        _scope = nullptr;
        _object = nullptr;
    }

    void Apply(const Pending& p) {
        const json& values = *p.values;
        if (!values.is_object()) Fail("expected an object of the properties of " + p.type->name());
        std::vector<const ComponentType::Property*> properties;
        try {
            properties = registry().PropertiesOf(*p.type);
        } catch (const std::exception& e) {
            Fail(e.what());
        }
        auto isProperty = [&properties](const std::string& key) {
            return std::any_of(properties.begin(), properties.end(),
                               [&key](const ComponentType::Property* prop) { return prop->name == key; });
        };
        // All names are checked before any value is set, so a misspelled property fails before
        // this entry changes the component.
        for (const auto& [key, value] : values.items()) {
            if (IsComment(key) || (p.isComponentEntry && key == "type")) continue;
            if (!isProperty(key) && !p.component->FindField(key)) {
                PathSegment segment(*this, key);
                Fail(p.type->name() + " has no property \"" + key + "\"");
            }
        }
        // Goes by the registry's order, not the file's, because nlohmann::json sorts object keys
        // by default. Setters that depend on each other thus run in the same order for each file.
        for (const ComponentType::Property* property : properties) {
            auto it = values.find(property->name);
            if (it == values.end()) continue;
            ApplyValue(property->name, *it, [&](const json& v) { property->set(*p.component, v, *this); });
        }
        // Then the component's declared fields, in their order (a registered property of the same
        // name has been applied instead).
        for (FieldRef field : p.component->fields()) {
            auto it = values.find(field.name());
            if (it == values.end() || isProperty(field.name())) continue;
            ApplyValue(field.name(), *it, [&](const json& v) { field.Load(v, *this); });
        }
    }

    template <class F>
    void ApplyValue(const std::string& name, const json& value, F&& set) {
        PathSegment segment(*this, name);
        try {
            // Only values that contain a style reference are copied and resolved. The result is a
            // temporary that ends with the call to the setter.
            if (NeedsStyles(value))
                set(WithStyles(value, 0));
            else
                set(value);
        } catch (const SceneFileError&) {
            throw;
        } catch (const std::exception& e) {
            // Segments pushed by the setter stay on the path while an exception unwinds, so a
            // failure in the third element of a list is reported at ".../2" rather than at the
            // list.
            Fail(e.what());
        }
    }

    static bool IsStyleReference(const json& value) {
        // "style" must be the only key: an object with "style" and "size" is an ordinary value and
        // is left as it is.
        return value.is_object() && value.size() == 1 && value.contains("style");
    }

    static bool NeedsStyles(const json& value) {
        if (IsStyleReference(value)) return true;
        if (value.is_array() || value.is_object())
            for (const auto& element : value)
                if (NeedsStyles(element)) return true;
        return false;
    }

    json WithStyles(const json& value, int depth) {
        // The depth counts steps from one style to another, not nesting in arrays or objects.
        // Eight references in a row resolve; a ninth fails, which also ends a circle.
        if (depth > 8) Fail("style values refer to each other in a circle");
        if (IsStyleReference(value)) {
            const json& name = value["style"];
            if (!name.is_string()) Fail("\"style\" takes the name of a style value");
            const json* found = &_loader.styles;
            std::string rest = name.get<std::string>();
            // Follows a dotted name one level at a time: "colors.button.hover" looks up "colors",
            // then "button" in it, then "hover". A missing part or a value that is not an object
            // leaves found null and ends the walk.
            while (found) {
                const auto dot = rest.find('.');
                const std::string part = rest.substr(0, dot);
                const json* next = nullptr;
                if (found->is_object())
                    if (auto it = found->find(part); it != found->end()) next = &*it;
                found = next;
                if (dot == std::string::npos) break;
                rest = rest.substr(dot + 1);
            }
            if (!found) Fail("no style value \"" + name.get<std::string>() + "\"");
            // The value found may itself be or contain a style reference, so it is resolved in
            // turn.
            return WithStyles(*found, depth + 1);
        }
        if (value.is_array()) {
            json out = json::array();
            for (const auto& element : value) out.push_back(WithStyles(element, depth));
            return out;
        }
        if (value.is_object()) {
            json out = json::object();
            for (const auto& [key, element] : value.items()) out[key] = WithStyles(element, depth);
            return out;
        }
        return value;
    }

    SceneLoader::State& _loader;
    Mode _mode;
    GameObject* _parent;
    GameObject* _root = nullptr;
    // Stays true when the file does not mention "active".
    bool _desiredActive = true;
    // A deque, because pending entries and _scope keep pointers to its elements. Adding at the end
    // of a deque leaves these valid, while a vector could move them.
    std::deque<Scope> _scopes;
    std::vector<Pending> _pending;
    std::vector<std::string> _fileChain;
    std::vector<std::shared_ptr<const json>> _keepAlive;
    Scope* _scope = nullptr;
    GameObject* _object = nullptr;
    std::vector<std::string> _path;
    const std::string _noFile;
};

// Builds a template and, with cache set, stores it under its key. Without it the template is known
// only to the caller, and a reference to the same key goes to the content folders.
Handle<GameObject> BuildTemplate(SceneLoader::State& state, const json& document, const std::string& key,
                                 bool cache) {
    Build build(state, Mode::Template, nullptr);
    const std::string normal = NormalKey(key);
    try {
        // Cached before its properties are set, so that templates may refer to each other.
        GameObject& root = build.Run(document, key, [&](GameObject& built) {
            if (cache) state.templates[normal] = Handle<GameObject>(&built);
        });
        root.SetActive(build.desiredActive());
        return Handle<GameObject>(&root);
    } catch (...) {
        // The entry may point at the tree that Run has just abandoned, so it is removed and the
        // next request builds again.
        if (cache) state.templates.erase(normal);
        throw;
    }
}

Handle<GameObject> BuildLive(SceneLoader::State& state, const json& document, const std::string& key,
                             GameObject* parent, const SceneLoader::ActivationHook& beforeActivation) {
    Build build(state, Mode::Live, parent);
    GameObject& root = build.Run(document, key, {});
    // Run cleans up after its own errors. This block covers the hook and the activation, which
    // come after it. The hook sees an object with every value set that has not been made active
    // yet.
    try {
        if (beforeActivation) beforeActivation(root);
        root.SetActive(build.desiredActive());
    } catch (...) {
        build.Abandon();
        throw;
    }
    return Handle<GameObject>(&root);
}

}  // namespace

Handle<GameObject> SceneLoader::State::LoadTemplate(const std::string& key) {
    const std::string normal = NormalKey(key);
    if (auto it = templates.find(normal); it != templates.end()) {
        // An empty handle means that the stored template was destroyed; its entry is dropped and
        // the template is built again.
        if (it->second) return it->second;
        templates.erase(it);
    }
    auto document = Document(key);
    return BuildTemplate(*this, *document, key, true);
}

SceneLoader::SceneLoader(Scene& scene, std::vector<std::filesystem::path> contentRoots,
                         const ComponentRegistry& registry)
    : _state(std::make_unique<State>(scene, std::move(contentRoots), registry)) {}

// Defined here, where State is a complete type, as the destructor of its unique_ptr requires.
SceneLoader::~SceneLoader() = default;

// A second loader for the same type replaces the first.
void SceneLoader::SetAssetLoader(std::type_index type, AssetLoader loader) {
    _state->assetLoaders[type] = std::move(loader);
}

void SceneLoader::SetStyleSheet(const nlohmann::json& values) {
    if (!values.is_object()) throw ArgumentError("A style sheet is a JSON object of named values.");
    // Replaces the whole sheet rather than merging. Style values are resolved when properties are
    // set, so objects already built keep what they got.
    _state->styles = values;
}

void SceneLoader::LoadStyleSheet(const std::string& key) {
    // Comes from the document cache, so loading the same key again gives the content of the first
    // read.
    auto document = _state->Document(key);
    if (!document->is_object())
        throw SceneFileError(DisplayName(key), "", "a style sheet is an object of named values");
    _state->styles = *document;
}

Handle<GameObject> SceneLoader::LoadTemplate(const std::string& key) {
    return _state->LoadTemplate(key);
}

Handle<GameObject> SceneLoader::LoadLive(const std::string& key, GameObject* parent,
                                         const ActivationHook& beforeActivation) {
    auto document = _state->Document(key);
    // The local document pointer keeps the JSON alive while queued values point into it.
    return BuildLive(*_state, *document, key, parent, beforeActivation);
}

// The name serves error messages, the default name of the root and the check for circles: a text
// named "card" that uses the template "card" is reported as containing itself.
Handle<GameObject> SceneLoader::LoadTemplateFromText(const std::string& text, const std::string& name) {
    auto document = State::Parse(text, DisplayName(name));
    return BuildTemplate(*_state, *document, name, false);
}

Handle<GameObject> SceneLoader::LoadLiveFromText(const std::string& text, const std::string& name,
                                                 GameObject* parent, const ActivationHook& beforeActivation) {
    auto document = State::Parse(text, DisplayName(name));
    return BuildLive(*_state, *document, name, parent, beforeActivation);
}

std::filesystem::path SceneLoader::ResolveFile(const std::string& key) const {
    return _state->Resolve(key);
}

// Checks only that a file exists for the key, without reading or parsing it. Errors other than
// FileNotFound pass through.
bool SceneLoader::HasFile(const std::string& key) const {
    try {
        _state->Resolve(key);
        return true;
    } catch (const FileNotFound&) {
        return false;
    }
}

Scene& SceneLoader::scene() const {
    return _state->scene;
}

const ComponentRegistry& SceneLoader::registry() const {
    return _state->registry;
}

}  // namespace engine
