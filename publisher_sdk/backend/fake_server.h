#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::SDK {

// An offline stand-in for the backend, used by the transport while the settings' isFakeServer is
// on: it answers a bare path and the request's JSON text with the backend's reply envelope, keeping
// the player's counters and game data in the stored preferences ("__coin", "__money", "__exp",
// "__levelMapCurrent", "__win", "__lose", "__gameData") so they survive restarts. It keeps no high
// record and never answers "isSuccess" false. Main thread only.
class FakeServer final {
public:
    // The fake's access token: a visibly fake, unsigned JWT of 172 characters whose "exp" (the year
    // 2100) passes the expiry test. The transport never sends it to a real backend.
    static constexpr std::string_view kAccessToken =
        "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0."
        "eyJzdWIiOiJvZmZsaW5lLXBsYXllciIsImZha2UiOnRydWUsIm5vdGUiOiJvZmZsaW5lIGJhY2tlbmQgb25seSIsImV4cCI6NDEwMjQ0NDgwMH"
        "0."
        "FAKE-SIGNATURE-NOT-VALID";
    static constexpr std::string_view kRecordId = "66ab4f2c9e1d3b7a5c0e8f12";
    static constexpr std::string_view kRewardId = "66ab4f2c9e1d3b7a5c0e8f13";

    static FakeServer& Instance();
    static bool IsFakeToken(std::string_view token) { return token == kAccessToken; }

    // The reply text for the path (matched whole), or nullopt for a path the fake does not serve.
    // Throws when the body, or the settings' game configuration, is not the JSON object expected,
    // or when a counter would overflow.
    std::optional<std::string> GetFakeUrl(std::string_view url, std::string_view json);

private:
    std::string Login(std::string_view json);
    std::string UserInfo(std::string_view json);
    std::string GetRewar(std::string_view json);
    std::string Received(std::string_view json);
    std::string AddCoin(std::string_view json);
    std::string AddMoney(std::string_view json);
    std::string AddExp(std::string_view json);
    std::string SetLevelCurMap(std::string_view json);
    std::string SetAll(std::string_view json);
    std::string SetData(std::string_view json);
    std::string SetWinLose(std::string_view json);
};

}  // namespace Orvex::SDK
