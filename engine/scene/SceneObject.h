#pragma once
// The common base of game objects and components: shared ownership by the scene tree, and the
// "destroyed" mark that handles test before every use.

#include <memory>

namespace engine {

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject() = default;
    // Copies start alive; identity and the destroyed mark are never copied.
    SceneObject(const SceneObject&) : std::enable_shared_from_this<SceneObject>() {}
    SceneObject& operator=(const SceneObject&) { return *this; }
    virtual ~SceneObject() = default;

    bool IsDestroyed() const { return _destroyed; }

protected:
    void MarkDestroyed() { _destroyed = true; }

private:
    bool _destroyed = false;
};

}  // namespace engine
