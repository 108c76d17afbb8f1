#pragma once

#include <decimal/decimal>
#include <string>
#include <utility>

namespace Mosskit::IAP {

// The record of one completed purchase, handed to analytics (TrackingManager::TrackIAP). The price
// is a base-10 decimal, so an amount such as 1.99 is kept exactly.
//
// `purchaseToken` proves the purchase to the store and is as good as a credential: it is sent only
// to the services that verify it and is never written to a log.
struct IAPRevenueData {
    IAPRevenueData(std::string productID, std::string currency, std::decimal::decimal128 price,
                   std::string transactionID, std::string purchaseToken, std::string location)
        : productID(std::move(productID)),
          currency(std::move(currency)),
          price(price),
          transactionID(std::move(transactionID)),
          purchaseToken(std::move(purchaseToken)),
          location(std::move(location)) {}

    std::string productID;
    std::string currency;
    std::decimal::decimal128 price;
    std::string transactionID;
    std::string purchaseToken;
    std::string location;  // where in the app the purchase was made
};

}  // namespace Mosskit::IAP
