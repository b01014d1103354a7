#pragma once
// Every add-on of the catalogue as a column of cards, with the back button.

#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class AddonListScreenView final : public engine::ComponentT<AddonListScreenView, AddonCardsScreenView> {};

}  // namespace screens
