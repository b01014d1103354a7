#pragma once
// The progress bar kind that templates name for bars driven by live progress; it adds nothing.

#include "ui/loading/ProgressBarView.h"

namespace ui {

class DynamicProgressBarView : public engine::ComponentT<DynamicProgressBarView, ProgressBarView> {};

}  // namespace ui
