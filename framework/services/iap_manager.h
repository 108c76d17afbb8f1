#pragma once

#include "framework/core/singleton_mono.h"
#include "framework/services/iap_product_so.h"

#include <memory>
#include <vector>

namespace Mosskit::IAP {

// The scene manager that holds the app's product assets. No store is connected: it sells nothing.
class IAPManager final : public SingletonMono<IAPManager> {
public:
    std::vector<std::shared_ptr<IAPProductSO>> _iapProductSOs;  // editor-set, empty by default
};

}  // namespace Mosskit::IAP
