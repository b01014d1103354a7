#pragma once

namespace frame {

// Marker of models.
class IModel {
public:
    virtual ~IModel() = default;
};

// A screen's model: data and systems the screen reaches.
class IScreenModel : public IModel {
public:
    virtual void Dispose() = 0;
};

// A screen's view: the widgets.
class IView {
public:
    virtual ~IView() = default;
    virtual void Dispose() = 0;
};

}  // namespace frame
