/*
 * Builds popups from a template through the container. The factory keeps a plain reference to the
 * container, which must outlive it, and a handle to the template, which is checked on each Create
 * because it may be unset or gone by then.
 */
#pragma once
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/popups/IBasePopupFactory.h"

namespace ui {

// Makes each popup as a new, injected copy of the kind's template, inactive, under the parent.
template <class T>
class BasePopupFactory : public IBasePopupFactory<T> {
public:
    BasePopupFactory(engine::Container& diContainer, engine::Handle<T> popupTemplate)
        : _diContainer(diContainer), _popupTemplate(std::move(popupTemplate)) {}

    engine::Handle<T> Create(engine::GameObject& parent) override {
        if (!_popupTemplate)
            throw engine::MissingReference("The popup factory for " + engine::TypeName(typeid(T)) +
                                           " has no template.");
        engine::Handle<T> popup = _diContainer.InstantiateTemplate(*_popupTemplate, &parent);
        // Hidden until it is opened: PopupHub and BasePopup::Open both activate it.
        popup->gameObject().SetActive(false);
        return popup;
    }

protected:
    engine::Container& _diContainer;
    engine::Handle<T> _popupTemplate;
};

}  // namespace ui
