#pragma once

#include "tests/support/local_http_server.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// One player as the test backend keeps it, keyed by (gamePackageId, deviceId).
struct BackendPlayer {
    std::string id{};  // 24 hex digits; made at creation when empty
    std::string gamePackageId{};
    std::string deviceId{};
    std::optional<std::string> adsId{};  // updated at every login
    int32_t gameId = 0;
    nlohmann::ordered_json gameConfig = nlohmann::ordered_json::object();
    int32_t coin = 0;
    int32_t money = 0;
    int32_t exp = 0;
    int32_t levelMapCurrent = 0;
    int32_t highRecord = 0;
    int32_t win = 0;
    int32_t lose = 0;
    std::string gameData{};  // base64, as the client sends it
    std::string ironSourceBanner{};
    std::string ironSourceInterstitial{};
    std::string ironSourceReward{};
    std::string ironSourceAppId{};
    std::string tapJoyKey{};
    int32_t lastTypeAds = -1;  // the last rewarded-ad position reported; -1 before any
};

// The publisher's backend for tests, on a LocalHttpServer (127.0.0.1, an ephemeral port): the
// endpoints and reply envelope the SDK speaks, bearer tokens it mints itself (HS256 under a random
// per-process secret; payload sub, iat, exp, jti), a log of every request with its arrival time,
// and controls for the failure cases. Handlers run on the server's threads; every control is safe
// to call from the test's thread. Stops by itself when destroyed, at the end of the test.
class BackendServer final {
public:
    enum class LoginMode { Normal, Http500, Http401, IsSuccessFalse };

    BackendServer();
    // Stops the server first: a request still being answered must not outlive the players.
    ~BackendServer() { _http.Stop(); }
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    std::string BaseUrl() const { return _http.BaseUrl(); }  // the client's base address
    std::string ProbeUrl() const { return _http.BaseUrl() + "/probe"; }

    // Every request, the probe's included, in arrival order.
    std::vector<HttpRequestRecord> Requests() const { return _http.Requests(); }
    // The requests to the backend's endpoints only (not the probe).
    std::vector<HttpRequestRecord> BackendRequests() const;

    // Players made at their first login get these values (id, package and device aside).
    void SetNewPlayerDefaults(BackendPlayer defaults);
    // Adds or replaces the player of (gamePackageId, deviceId).
    void SeedPlayer(BackendPlayer player);
    std::optional<BackendPlayer> Player(const std::string& gamePackageId, const std::string& deviceId) const;

    // The backend's clock, in Unix seconds: what tokens are minted and checked against and what
    // stamps each request's `time` in the log. The system clock unless set; a test on the engine's
    // virtual clock sets one that follows it. Called on the server's threads.
    void SetClock(HttpClock unixSeconds);
    // Seconds from minting to expiry; 3600 unless set.
    void SetTokenTtlSeconds(int64_t seconds);
    // A token for the player with the given expiry (Unix seconds), as if minted at a login.
    std::string MintToken(const std::string& playerId, int64_t exp);
    // Every token minted so far is refused from now on.
    void RevokeTokens();
    // Every endpoint but the login answers 401, whatever the token.
    void SetRejectAllTokens(bool reject);
    // How the login answers: normally, HTTP 500, HTTP 401, or "isSuccess" false with this
    // code and message.
    void SetLoginMode(LoginMode mode, std::string code = {}, std::string message = {});
    // Members left out of the player object in login and info replies ("accessToken" included).
    void DropMembers(std::vector<std::string> members);
    // The route answers 200 with a body that is not JSON.
    void AnswerNonJson(std::string method, std::string path);
    // The next `times` requests of the route (every one when negative) answer `status`, empty.
    void FailRoute(std::string method, std::string path, int status, int times = -1);
    // Requests of the route are answered after this long (at most 30 s).
    void DelayRoute(std::string method, std::string path, std::chrono::milliseconds delay);
    // Off: the backend has gone away; every request, the probe's included, waits unanswered until
    // its client times out (LocalHttpServer::SetAnswering). On at the start.
    void SetAnswering(bool answering) { _http.SetAnswering(answering); }
    // What GET /probe answers: 200 unless set.
    void SetProbeStatus(int status);
    // GET /reward grants a reward at the k-th poll since the last type-ads report (0: never), and
    // then credits `shopRewardMoney` money when the last report was the shop (1).
    void SetConfirmAtPoll(int k);
    void SetShopRewardMoney(int32_t money);

private:
    using Handler = std::function<HttpReply(const HttpRequestRecord&, BackendPlayer*)>;

    // Registers the route behind the shared checks: the non-JSON rule and, for every route but the
    // login, the bearer token. The handler runs with _mutex held and gets the authenticated player
    // (null for the login).
    void Serve(const std::string& method, const std::string& path, bool authenticated, Handler handler);
    HttpReply Login(const HttpRequestRecord& request);
    HttpReply AddCounter(const HttpRequestRecord& request, BackendPlayer& player, const std::string& member);
    HttpReply SaveAll(const HttpRequestRecord& request, BackendPlayer& player);
    HttpReply PollReward(BackendPlayer& player);
    HttpReply ClaimReward(const HttpRequestRecord& request, BackendPlayer& player);
    // The player the request's token names; null when the token is missing, forged, expired or
    // revoked, or when every token is refused.
    BackendPlayer* Authenticate(const HttpRequestRecord& request);
    std::string MintLocked(const std::string& playerId, int64_t exp);
    int64_t UnixNowLocked() const;
    nlohmann::ordered_json PlayerJson(const BackendPlayer& player, const std::optional<std::string>& token) const;

    LocalHttpServer _http;
    mutable std::mutex _mutex;
    HttpClock _clock;
    std::vector<BackendPlayer> _players;
    BackendPlayer _defaults;
    int64_t _tokenTtl = 3600;
    std::set<std::string> _issued;   // jti of every token minted
    std::set<std::string> _revoked;  // jti of revoked tokens
    bool _rejectAll = false;
    LoginMode _loginMode = LoginMode::Normal;
    std::string _loginCode;
    std::string _loginMessage;
    std::vector<std::string> _dropped;
    std::set<std::pair<std::string, std::string>> _nonJson;
    int _probeStatus = 200;
    int _confirmAtPoll = 0;
    int32_t _shopRewardMoney = 0;
    std::map<std::string, int> _pollsSinceTypeAds;  // by player id
    struct Reward {
        std::string playerId;
        int32_t amount = 1;
        bool received = false;
    };
    std::map<std::string, Reward> _rewards;  // by reward id
};

}  // namespace testing_support
