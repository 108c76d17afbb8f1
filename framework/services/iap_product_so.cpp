#include "framework/services/iap_product_so.h"

#include <fmt/format.h>

namespace Mosskit::IAP {

std::string IAPProductSO::PriceString() const {
    if (!_priceString.empty()) return _priceString;
    // fmt ignores the locale: the shortest text that reads back as the same float, with a point.
    return fmt::format("{0}$", defaultPrice);
}

void IAPProductSO::SetPriceString(std::string priceString) {
    _priceString = std::move(priceString);
    OnPriceStringChanged.Invoke(_priceString);
}

}  // namespace Mosskit::IAP
