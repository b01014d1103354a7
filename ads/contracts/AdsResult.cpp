#include "ads/contracts/AdsResult.h"

namespace ads {

// Names a result as text; a value outside the enumeration matches no case and gives "Unknown".
const char* ToString(AdsResult result) {
    switch (result) {
        case AdsResult::Watched:
            return "Watched";
        case AdsResult::NotWatched:
            return "NotWatched";
        case AdsResult::NotReady:
            return "NotReady";
        case AdsResult::Error:
            return "Error";
    }
    return "Unknown";
}

}  // namespace ads
