#pragma once

namespace ui {

// Which scroll view a nested drag belongs to.
enum class NowScrollRectDragging { Undetected = 0, This = 1, Linked = 2 };

}  // namespace ui
