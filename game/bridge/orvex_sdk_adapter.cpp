#include "game/bridge/orvex_sdk_adapter.h"

#include "engine/core/log.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>

namespace Corvane {
namespace {

const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

Orvex::SDK::OrvexUser* OrvexSDKAdapter::User() const { return Orvex::SDK::OrvexSupport::GetUser(); }

engine::Task<void> OrvexSDKAdapter::SetWinLoseAsync(bool isWin) {
    const char* flag = FlagText(isWin);
    engine::Log::Info(fmt::format("SetWinLoseAsync {0}", flag));
    std::string failure;
    if (Orvex::SDK::OrvexUser* user = User(); user == nullptr) {
        // Before a login there is no record to report to.
        failure = "Not logged in";
    } else {
        try {
            const std::optional<Orvex::SDK::OrvexResultRequest> result = co_await user->SetWinLoseAsync(isWin);
            if (result && result->isSuccess) {
                engine::Log::Info(fmt::format("SetWinLoseAsync {0} success!", flag));
                co_return;
            }
            failure = result ? result->message.value_or("") : "";
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    engine::Log::Info(fmt::format("SetWinLoseAsync {0} fail! {1}", flag, failure));
}

}  // namespace Corvane
