#include "publisher_sdk/facade/orvex_support.h"

#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_login_support.h"

#include <stdexcept>
#include <utility>

namespace Orvex::SDK {
namespace {

OrvexHttpSupport& Transport() {
    OrvexHttpSupport* transport = OrvexHttpSupport::Instance();
    if (transport == nullptr) throw std::runtime_error("OrvexSupport: the transport OrvexHttpSupport has not woken");
    return *transport;
}

void Replace(engine::Event<>& event, std::function<void()> action) {
    event.Clear();
    if (action) event.Add(std::move(action));
}

}  // namespace

engine::Task<OrvexResultRequest> OrvexSupport::LoginAsync() { return OrvexLoginSupport::LoginAsync(); }

engine::Task<std::optional<OrvexResultRequest>> OrvexSupport::RefreshUserAsync() {
    return OrvexLoginSupport::LoadUser();
}

OrvexUser* OrvexSupport::GetUser() { return OrvexLoginSupport::User(); }

bool OrvexSupport::IsLoggeds() { return OrvexLoginSupport::IsLoggeds(); }

bool OrvexSupport::IsInternetConnected() { return Transport().IsInternetConnected(); }

engine::Event<>& OrvexSupport::onInternetConnected() { return Transport().onInternetConnected; }

engine::Event<>& OrvexSupport::onInternetDisconnected() { return Transport().onInternetDisconnected; }

void OrvexSupport::SetOnInternetConnected(std::function<void()> action) {
    Replace(Transport().onInternetConnected, std::move(action));
}

void OrvexSupport::SetOnInternetDisconnected(std::function<void()> action) {
    Replace(Transport().onInternetDisconnected, std::move(action));
}

}  // namespace Orvex::SDK
