#pragma once
// A one-line progress bar on a terminal: folders done of the total and the folder at work. Log lines are
// printed above it without tearing it. The progress is read on the main thread only; PrintLine may be
// called from any thread.

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Event.h"

namespace fill_converter {

class ConversionProgress;

class ProgressBar {
public:
    ProgressBar(std::FILE* terminal, std::shared_ptr<ConversionProgress> progress);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Prints a line above the bar.
    void PrintLine(const std::string& line);
    // Removes the bar from the screen.
    void Clear();

    // The bar's text for a width in columns, without control characters.
    static std::string Render(const ConversionProgress& progress, int columns);

private:
    void OnChanged();
    void DrawLocked();
    void ClearLocked();

    std::FILE* _terminal;
    std::shared_ptr<ConversionProgress> _progress;
    engine::Connection _subscription;
    std::mutex _mutex;
    std::string _line;  // rendered on the main thread
    std::chrono::steady_clock::time_point _lastDraw{};
    bool _shown = false;
};

}  // namespace fill_converter
