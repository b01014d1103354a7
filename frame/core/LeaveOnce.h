#pragma once
// A screen's one leave: the first TryBegin starts it and every later one is refused, so a double tap
// or the back key and the back button together never ask for a second interstitial, dialog or
// screen. A leave that is called off before the screen left (the user chose to stay) lets the next
// TryBegin start again.

#include <utility>

namespace frame {

class LeaveOnce {
public:
    // True for the first call only: the caller goes on to leave.
    [[nodiscard]] bool TryBegin() { return !std::exchange(_begun, true); }
    // The leave will not happen after all.
    void CallOff() { _begun = false; }
    bool Begun() const { return _begun; }

private:
    bool _begun = false;
};

}  // namespace frame
