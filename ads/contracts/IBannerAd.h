#pragma once
#include "engine/core/Event.h"

namespace ads {

// A banner. OnLoadedEvent is raised once, with the banner itself, when it has loaded the first time.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual engine::Event<IBannerAd&>& OnLoadedEvent() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace ads
