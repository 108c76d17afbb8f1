#include "publisher_sdk/facade/orvex_support.h"

#include "publisher_sdk/backend/orvex_login_support.h"

namespace Orvex::SDK {

engine::Task<OrvexResultRequest> OrvexSupport::LoginAsync() { return OrvexLoginSupport::LoginAsync(); }

OrvexUser* OrvexSupport::GetUser() { return OrvexLoginSupport::User(); }

bool OrvexSupport::IsLoggeds() { return OrvexLoginSupport::IsLoggeds(); }

}  // namespace Orvex::SDK
