#pragma once
// The layout contracts. Elements report sizes (images, texts, layout groups, layout elements);
// controllers set rectangles (groups set their children's, fitters their own). Layout runs in two
// passes per axis: inputs bottom-up, then sizes top-down, width before height.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Negative values mean "not set" (another element on the object decides).
    virtual float minWidth() const { return 0.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return 0.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    // The element with the highest priority that sets a value wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Drives the rectangles of its children.
class ILayoutGroup : public ILayoutController {};

// Drives its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An element that its parent's group skips.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
