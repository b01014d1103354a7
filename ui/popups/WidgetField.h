#pragma once
// Views and popups bind their widget fields by name when they are made: a field already set (in
// code, or copied from a template whose field pointed into it) is kept, an unset one is looked up
// under the view's object by the field's name. A missing required widget is a MissingWidget error
// naming the template and the field.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/serialization/WidgetBinding.h"

namespace ui {

template <class T>
void BindWidgetField(engine::Handle<T>& field, const engine::GameObject& root, std::string_view name,
                     engine::WidgetNeed need = engine::WidgetNeed::Required) {
    if (field) return;
    field = engine::BindWidget<T>(root, name, need);
}

}  // namespace ui
