#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace ui {

// Makes a popup of one kind under a parent.
template <class T>
class IBasePopupFactory {
public:
    virtual ~IBasePopupFactory() = default;
    virtual engine::Handle<T> Create(engine::GameObject& parent) = 0;
};

}  // namespace ui
