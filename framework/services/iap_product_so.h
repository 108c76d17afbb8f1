#pragma once

#include "engine/core/event.h"

#include <string>

namespace Mosskit::IAP {

// One product for sale, as an asset shared through engine::Resources, with the price text shown
// for it. No store is connected, so the price text is the default price until an app writes one.
class IAPProductSO final {
public:
    // Raised with the new text on every write of the price text, also when it is unchanged.
    engine::Event<const std::string&> OnPriceStringChanged;

    std::string id;                // the app's own product identifier
    std::string androidProductId;  // the store's identifiers
    std::string iosProductId;
    float defaultPrice = 0.0f;  // shown until the store reports a price

    // The store's price text when one was written and is not empty; otherwise the default price
    // followed by "$", written the same on every device ("1.99$", never "1,99$").
    std::string PriceString() const;
    void SetPriceString(std::string priceString);

private:
    std::string _priceString;
};

}  // namespace Mosskit::IAP
