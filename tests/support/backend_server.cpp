/*
 * Answers the SDK's HTTP calls from players held in memory. The constructor registers the backend
 * routes through Serve, which takes the mutex, applies the non-JSON rule, checks the token and
 * then runs the handler with the lock still held. Login finds or makes a player and mints the
 * token that Authenticate later checks against the same secret, clock and revocation set. The
 * type-ads report, the reward polls and the claim form a sequence that shares the poll counts and
 * the reward table.
 */
#include "tests/support/backend_server.h"

#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace testing_support {
namespace {

using Json = nlohmann::ordered_json;

const HttpHeaders kJsonType = {{"Content-Type", "application/json"}};

std::string RandomHex(size_t bytes) {
    std::string random;
    if (!engine::SecureRandomBytes(bytes, random)) throw std::runtime_error("BackendServer: no secure random bytes");
    std::string hex;
    // Each byte gives two digits, so 12 bytes make a 24-digit id. Without the cast, a byte of 0x80
    // or more would be formatted as a negative number where char is signed.
    for (char c : random) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
    return hex;
}

// One secret per test process: tokens of another run never verify.
const std::string& Secret() {
    // Built once, on first use, even when several server threads arrive together. If the lambda
    // throws, the next call tries again.
    static const std::string secret = [] {
        std::string bytes;
        if (!engine::SecureRandomBytes(32, bytes)) throw std::runtime_error("BackendServer: no secure random bytes");
        return bytes;
    }();
    return secret;
}

// Cuts the padding from the first '=' and swaps the two characters that are not URL-safe. A
// 32-byte MAC therefore takes 43 characters instead of 44.
std::string Base64Url(std::string_view bytes) {
    std::string text = engine::Base64Encode(bytes);
    text.erase(std::find(text.begin(), text.end(), '='), text.end());
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

// Undoes Base64Url: restores the standard alphabet and pads to a multiple of four, so 43
// characters gain one '='. Validity is left to the decoder, whose nullopt is passed on.
std::optional<std::string> FromBase64Url(std::string text) {
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    while (text.size() % 4 != 0) text += '=';
    return engine::Base64Decode(text);
}

double SystemUnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A refusal such as too little money still travels as HTTP 200; only isSuccess and the code tell
// it from a success. Malformed JSON and refused tokens are answered outside this envelope, with
// 400 and 401.
HttpReply Envelope(Json data, bool isSuccess, std::string code, std::string message) {
    Json reply = Json::object();
    reply["data"] = std::move(data);
    reply["isSuccess"] = isSuccess;
    reply["statusCode"] = 200;
    reply["success"] = Json{{"code", std::move(code)}, {"message", std::move(message)}};
    return HttpReply{200, reply.dump(), kJsonType};
}

HttpReply Updated(Json data) { return Envelope(std::move(data), true, "UPDATE_SUCCESS", "Update success."); }
HttpReply InvalidBody() { return Envelope(Json::object(), false, "INVALID_BODY", "Invalid body."); }
HttpReply Unauthorized() { return HttpReply{401, "", {}}; }

// nullopt: the body is not JSON at all (answered 400); otherwise the parsed body.
std::optional<Json> ParseBody(const std::string& body) {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// Gives nullopt for a missing member, a string, a float such as 5.0 or a number outside int32_t,
// so 2147483648 is refused and never wrapped.
std::optional<int32_t> IntMember(const Json& body, const char* name) {
    auto it = body.find(name);
    if (it == body.end()) return std::nullopt;
    // Unsigned values must be tested first, because is_number_integer is true for them as well.
    // Read as int64_t, 18446744073709551615 would become -1 and pass the range check.
    if (it->is_number_unsigned()) {
        if (std::in_range<int32_t>(it->get<uint64_t>())) return static_cast<int32_t>(it->get<uint64_t>());
        return std::nullopt;
    }
    if (it->is_number_integer() && std::in_range<int32_t>(it->get<int64_t>()))
        return static_cast<int32_t>(it->get<int64_t>());
    return std::nullopt;
}

// Decodes only to validate. The text is returned as it was sent, and that is the form the player
// record stores.
std::optional<std::string> Base64Member(const Json& body, const char* name) {
    auto it = body.find(name);
    if (it == body.end() || !it->is_string() || !engine::Base64Decode(it->get<std::string>())) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

BackendServer::BackendServer() : _clock(SystemUnixSeconds) {
    // The HTTP server holds a clock of its own, so both are set here and again in SetClock.
    _http.SetClock(SystemUnixSeconds);
    Serve("POST", "/api/v1/user/login", false,
          [this](const HttpRequestRecord& request, BackendPlayer*) { return Login(request); });
    Serve("GET", "/api/v1/user/info", true, [this](const HttpRequestRecord&, BackendPlayer* player) {
        return Envelope(PlayerJson(*player, std::nullopt), true, "LOGIN_SUCCESS", "Login success ");
    });
    // Path and JSON member of the routes that share AddCounter. A name added here needs a branch
    // there too, because an unmatched name falls through to highRecord.
    const std::pair<const char*, const char*> counters[] = {
        {"/api/v1/user/coin", "coin"},
        {"/api/v1/user/money", "money"},
        {"/api/v1/user/exp", "exp"},
        {"/api/v1/user/level-map-current", "levelMapCurrent"},
        {"/api/v1/user/high-record", "highRecord"},
    };
    for (const auto& [path, member] : counters) {
        std::string name = member;
        Serve("PUT", path, true, [this, name](const HttpRequestRecord& request, BackendPlayer* player) {
            return AddCounter(request, *player, name);
        });
    }
    Serve("PUT", "/api/v1/user", true,
          [this](const HttpRequestRecord& request, BackendPlayer* player) { return SaveAll(request, *player); });
    // Writes gameData alone and leaves the counters as they are, unlike the full save in SaveAll.
    Serve("PUT", "/api/v1/user/sync", true, [](const HttpRequestRecord& request, BackendPlayer* player) {
        const std::optional<Json> body = ParseBody(request.body);
        if (!body) return HttpReply{400, "", {}};
        const std::optional<std::string> gameData = body->is_object() ? Base64Member(*body, "gameData") : std::nullopt;
        if (!gameData) return InvalidBody();
        player->gameData = *gameData;
        return Updated(Json::object());
    });
    Serve("PUT", "/api/v1/user/win-lose", true, [](const HttpRequestRecord& request, BackendPlayer* player) {
        const std::optional<Json> body = ParseBody(request.body);
        if (!body) return HttpReply{400, "", {}};
        // A non-object body also yields end(), so the next test refuses it together with a missing
        // member.
        auto result = body->is_object() ? body->find("result") : body->end();
        if (result == body->end() || !result->is_boolean()) return InvalidBody();
        // The conditional yields a reference to the chosen counter, so the increment changes the
        // player itself.
        ++(result->get<bool>() ? player->win : player->lose);
        return Updated(Json{{"win", player->win}, {"lose", player->lose}});
    });
    Serve("PUT", "/api/v1/user/type-ads", true, [this](const HttpRequestRecord& request, BackendPlayer* player) {
        const std::optional<Json> body = ParseBody(request.body);
        if (!body) return HttpReply{400, "", {}};
        const std::optional<int32_t> typeAds = body->is_object() ? IntMember(*body, "typeAds") : std::nullopt;
        if (!typeAds) return InvalidBody();
        player->lastTypeAds = *typeAds;
        // Each report restarts the count. With SetConfirmAtPoll(3), the third poll after this
        // report is granted, however many polls came before it.
        _pollsSinceTypeAds[player->id] = 0;
        return Updated(Json::object());
    });
    Serve("GET", "/api/v1/user/reward", true,
          [this](const HttpRequestRecord&, BackendPlayer* player) { return PollReward(*player); });
    Serve("POST", "/api/v1/user/reward/received", true,
          [this](const HttpRequestRecord& request, BackendPlayer* player) { return ClaimReward(request, *player); });
    // Registered directly rather than through Serve, so neither the token check nor the non-JSON
    // rule applies. It therefore has to lock the mutex itself to read the status.
    _http.Route("GET", "/probe", [this](const HttpRequestRecord&) {
        std::lock_guard lock(_mutex);
        return HttpReply{_probeStatus, "", {}};
    });
}

std::vector<HttpRequestRecord> BackendServer::BackendRequests() const {
    std::vector<HttpRequestRecord> requests = _http.Requests();
    std::erase_if(requests, [](const HttpRequestRecord& request) { return request.path == "/probe"; });
    return requests;
}

void BackendServer::SetNewPlayerDefaults(BackendPlayer defaults) {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

void BackendServer::SeedPlayer(BackendPlayer player) {
    std::lock_guard lock(_mutex);
    if (player.id.empty()) player.id = RandomHex(12);
    for (BackendPlayer& existing : _players) {
        if (existing.gamePackageId == player.gamePackageId && existing.deviceId == player.deviceId) {
            // The whole record is replaced, id included. Tokens minted for the old id no longer
            // find this player unless the new record carries the same id.
            existing = std::move(player);
            return;
        }
    }
    _players.push_back(std::move(player));
}

// Returns a copy taken under the lock, so later requests do not change what the test holds.
std::optional<BackendPlayer> BackendServer::Player(const std::string& gamePackageId,
                                                   const std::string& deviceId) const {
    std::lock_guard lock(_mutex);
    for (const BackendPlayer& player : _players)
        if (player.gamePackageId == gamePackageId && player.deviceId == deviceId) return player;
    return std::nullopt;
}

void BackendServer::SetClock(HttpClock unixSeconds) {
    {
        // The inner block releases the mutex before the HTTP server is called. The clock is copied
        // here because the second use moves it away.
        std::lock_guard lock(_mutex);
        _clock = unixSeconds;
    }
    _http.SetClock(std::move(unixSeconds));
}

void BackendServer::SetTokenTtlSeconds(int64_t seconds) {
    std::lock_guard lock(_mutex);
    _tokenTtl = seconds;
}

// Takes the lock that MintLocked expects its caller to hold. Login calls MintLocked directly,
// since its handler already holds this mutex and it is not recursive.
std::string BackendServer::MintToken(const std::string& playerId, int64_t exp) {
    std::lock_guard lock(_mutex);
    return MintLocked(playerId, exp);
}

void BackendServer::RevokeTokens() {
    std::lock_guard lock(_mutex);
    // Copies only the jti values issued up to now. A token minted afterwards has a fresh random
    // jti and still passes.
    _revoked.insert(_issued.begin(), _issued.end());
}

void BackendServer::SetRejectAllTokens(bool reject) {
    std::lock_guard lock(_mutex);
    _rejectAll = reject;
}

// Only IsSuccessFalse reads the code and message. A call with the default arguments clears those
// of an earlier call.
void BackendServer::SetLoginMode(LoginMode mode, std::string code, std::string message) {
    std::lock_guard lock(_mutex);
    _loginMode = mode;
    _loginCode = std::move(code);
    _loginMessage = std::move(message);
}

void BackendServer::DropMembers(std::vector<std::string> members) {
    std::lock_guard lock(_mutex);
    // Replaces the earlier list instead of adding to it, so an empty vector brings every member
    // back.
    _dropped = std::move(members);
}

void BackendServer::AnswerNonJson(std::string method, std::string path) {
    std::lock_guard lock(_mutex);
    // Entries only accumulate: once listed, a route keeps this answer for the rest of the server's
    // life.
    _nonJson.emplace(std::move(method), std::move(path));
}

void BackendServer::FailRoute(std::string method, std::string path, int status, int times) {
    _http.FailRoute(std::move(method), std::move(path), status, times);
}

void BackendServer::DelayRoute(std::string method, std::string path, std::chrono::milliseconds delay) {
    _http.DelayRoute(std::move(method), std::move(path),
                     std::min<std::chrono::milliseconds>(delay, std::chrono::seconds(30)));
}

void BackendServer::SetProbeStatus(int status) {
    std::lock_guard lock(_mutex);
    _probeStatus = status;
}

void BackendServer::SetConfirmAtPoll(int k) {
    std::lock_guard lock(_mutex);
    _confirmAtPoll = k;
}

void BackendServer::SetShopRewardMoney(int32_t money) {
    std::lock_guard lock(_mutex);
    _shopRewardMoney = money;
}

void BackendServer::Serve(const std::string& method, const std::string& path, bool authenticated, Handler handler) {
    _http.Route(method, path, [this, method, path, authenticated, handler](const HttpRequestRecord& request) {
        // Held until the handler returns, because player points into _players and a concurrent
        // login could reallocate that vector. Handlers must not call the public controls that lock
        // this mutex again.
        std::lock_guard lock(_mutex);
        // Tested before the token, so a listed route gives this body even to a request that would
        // otherwise get 401.
        if (_nonJson.contains({method, path})) return HttpReply{200, "<html>Service unavailable</html>", {}};
        BackendPlayer* player = nullptr;
        if (authenticated) {
            player = Authenticate(request);
            if (player == nullptr) return Unauthorized();
        }
        return handler(request, player);
    });
}

HttpReply BackendServer::Login(const HttpRequestRecord& request) {
    // A forced mode answers before the body is read, so even a malformed request gets it and no
    // player is created.
    switch (_loginMode) {
        case LoginMode::Normal:
            break;
        case LoginMode::Http500:
            return HttpReply{500, "", {}};
        case LoginMode::Http401:
            return Unauthorized();
        case LoginMode::IsSuccessFalse:
            return Envelope(Json::object(), false, _loginCode, _loginMessage);
    }
    const std::optional<Json> body = ParseBody(request.body);
    if (!body) return HttpReply{400, "", {}};
    if (!body->is_object()) return InvalidBody();
    auto package = body->find("gamePackageId");
    auto device = body->find("deviceId");
    auto adsId = body->find("adsId");
    // Package and device must be strings. The advertising id may be absent or null, but any other
    // non-string is refused.
    if (package == body->end() || !package->is_string() || device == body->end() || !device->is_string() ||
        (adsId != body->end() && !adsId->is_string() && !adsId->is_null()))
        return InvalidBody();
    auto found = std::find_if(_players.begin(), _players.end(), [&](const BackendPlayer& player) {
        return player.gamePackageId == package->get<std::string>() && player.deviceId == device->get<std::string>();
    });
    if (found == _players.end()) {
        // Starts from the defaults, then overwrites the identity fields, so players made from one
        // template still differ in id, package and device.
        BackendPlayer player = _defaults;
        player.id = RandomHex(12);
        player.gamePackageId = package->get<std::string>();
        player.deviceId = device->get<std::string>();
        _players.push_back(std::move(player));
        // push_back may reallocate the vector and invalidate found, so it is taken afresh from the
        // end.
        found = std::prev(_players.end());
    }
    // A login without a string here clears the stored id instead of keeping the previous one.
    found->adsId = adsId != body->end() && adsId->is_string() ? std::optional(adsId->get<std::string>()) : std::nullopt;
    // With the clock at 1000 and the default lifetime of 3600, the token carries exp 4600.
    const std::string token = MintLocked(found->id, UnixNowLocked() + _tokenTtl);
    return Envelope(PlayerJson(*found, token), true, "LOGIN_SUCCESS", "Login success ");
}

// Adds the posted amount, which may be negative, and replies with the new total under the same
// member name: coin 10 with a posted 5 gives 15.
HttpReply BackendServer::AddCounter(const HttpRequestRecord& request, BackendPlayer& player,
                                    const std::string& member) {
    const std::optional<Json> body = ParseBody(request.body);
    if (!body) return HttpReply{400, "", {}};
    const std::optional<int32_t> amount = body->is_object() ? IntMember(*body, member.c_str()) : std::nullopt;
    if (!amount) return InvalidBody();
    int32_t* counter = member == "coin"              ? &player.coin
                       : member == "money"           ? &player.money
                       : member == "exp"             ? &player.exp
                       : member == "levelMapCurrent" ? &player.levelMapCurrent
                                                     : &player.highRecord;
    // Summed in 64 bits, so 2147483647 + 1 is seen to be out of range instead of overflowing. The
    // counter is written only after both checks below.
    const int64_t total = static_cast<int64_t>(*counter) + *amount;
    // Only money is stopped at zero. Money 3 with -5 is refused, while coin 3 with -5 becomes -2.
    if (member == "money" && total < 0) return Envelope(Json::object(), false, "NOT_ENOUGH_MONEY", "Not enough money.");
    if (!std::in_range<int32_t>(total)) return InvalidBody();
    *counter = static_cast<int32_t>(total);
    Json data = Json::object();
    data[member] = *counter;
    return Updated(std::move(data));
}

HttpReply BackendServer::SaveAll(const HttpRequestRecord& request, BackendPlayer& player) {
    const std::optional<Json> body = ParseBody(request.body);
    if (!body) return HttpReply{400, "", {}};
    if (!body->is_object()) return InvalidBody();
    const auto coin = IntMember(*body, "coin");
    const auto exp = IntMember(*body, "exp");
    const auto levelMapCurrent = IntMember(*body, "levelMapCurrent");
    const auto highRecord = IntMember(*body, "highRecord");
    const auto gameData = Base64Member(*body, "gameData");
    // Everything is read before anything is written, so one bad member leaves the player
    // unchanged. The values then replace the old ones, unlike in AddCounter; money is not part of
    // this save.
    if (!coin || !exp || !levelMapCurrent || !highRecord || !gameData) return InvalidBody();
    player.coin = *coin;
    player.exp = *exp;
    player.levelMapCurrent = *levelMapCurrent;
    player.highRecord = *highRecord;
    player.gameData = *gameData;
    return Updated(Json::object());
}

HttpReply BackendServer::PollReward(BackendPlayer& player) {
    // A player with no entry starts from 0, so the first poll counts as 1 even without a type-ads
    // report.
    const int polls = ++_pollsSinceTypeAds[player.id];
    // The count must match exactly. With the setting at 3, polls 1, 2, 4 and later find nothing,
    // so one report is not granted a reward again at each further poll.
    if (_confirmAtPoll <= 0 || polls != _confirmAtPoll)
        return Envelope(Json::object(), false, "REWARD_NOT_FOUND", "Reward not found.");
    const std::string rewardId = RandomHex(12);
    _rewards[rewardId] = Reward{player.id, 1, false};
    // Shop money is credited at once, during the poll. The reward's own amount reaches the coin
    // counter only when ClaimReward runs.
    if (player.lastTypeAds == 1) player.money += _shopRewardMoney;
    Json data = Json::object();
    data["amount"] = 1;
    data["isSuccess"] = true;
    data["user"] = player.id;
    data["id"] = rewardId;
    return Envelope(std::move(data), true, "GET_SUCCESS", "Get data success.");
}

HttpReply BackendServer::ClaimReward(const HttpRequestRecord& request, BackendPlayer& player) {
    const std::optional<Json> body = ParseBody(request.body);
    if (!body) return HttpReply{400, "", {}};
    auto rewardId = body->is_object() ? body->find("rewardId") : body->end();
    if (rewardId == body->end() || !rewardId->is_string()) return InvalidBody();
    auto reward = _rewards.find(rewardId->get<std::string>());
    // Another player's reward gets the same answer as an unknown id.
    if (reward == _rewards.end() || reward->second.playerId != player.id)
        return Envelope(Json::object(), false, "REWARD_NOT_FOUND", "Reward not found.");
    if (reward->second.received)
        return Envelope(Json::object(), false, "REWARD_ALREADY_RECEIVED", "Reward already received.");
    // The reward stays in the table, marked as received, so a repeated claim gets its own code and
    // pays nothing. The lock held by Serve keeps two simultaneous claims from both being paid.
    reward->second.received = true;
    player.coin += reward->second.amount;
    // Here coin is the amount just added, not the new total that AddCounter would return.
    return Updated(Json{{"coin", reward->second.amount}});
}

BackendPlayer* BackendServer::Authenticate(const HttpRequestRecord& request) {
    if (_rejectAll) return nullptr;
    const std::optional<std::string> header = request.Header("Authorization");
    static constexpr std::string_view kBearer = "Bearer ";
    if (!header || header->compare(0, kBearer.size(), kBearer) != 0) return nullptr;
    const std::string token = header->substr(kBearer.size());
    const size_t first = token.find('.');
    // A missing first dot is carried over as npos, so the next test covers both cases. It also
    // refuses a third dot, leaving exactly three parts.
    const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return nullptr;
    const std::string signingInput = token.substr(0, second);
    // The MAC is recomputed over the header and payload text as received, so a change to either
    // fails here. The typed reads further down rely on this step, since the payloads signed with
    // this secret are those MintLocked builds.
    if (Base64Url(engine::HmacSha256(Secret(), signingInput)) != token.substr(second + 1)) return nullptr;
    const std::optional<std::string> payloadText = FromBase64Url(token.substr(first + 1, second - first - 1));
    if (!payloadText) return nullptr;
    const Json payload = Json::parse(*payloadText, nullptr, false);
    if (!payload.is_object() || !payload.contains("sub") || !payload.contains("exp") || !payload.contains("jti"))
        return nullptr;
    // The comparison is strict and the clock is floored: a token with exp 4600 still passes at
    // 4600.9 and fails from 4601.
    if (payload["exp"].get<int64_t>() < UnixNowLocked() || _revoked.contains(payload["jti"].get<std::string>()))
        return nullptr;
    const std::string playerId = payload["sub"].get<std::string>();
    for (BackendPlayer& player : _players)
        if (player.id == playerId) return &player;
    return nullptr;
}

// Call with the mutex held. The random jti separates tokens minted for one player within the same
// second, and recording it lets RevokeTokens reach them. The player id is not looked up here;
// Authenticate refuses a token whose player does not exist.
std::string BackendServer::MintLocked(const std::string& playerId, int64_t exp) {
    const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    Json payload = Json::object();
    payload["sub"] = playerId;
    payload["iat"] = UnixNowLocked();
    payload["exp"] = exp;
    payload["jti"] = RandomHex(8);
    _issued.insert(payload["jti"].get<std::string>());
    const std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(payload.dump());
    return signingInput + "." + Base64Url(engine::HmacSha256(Secret(), signingInput));
}

int64_t BackendServer::UnixNowLocked() const { return static_cast<int64_t>(std::floor(_clock())); }

Json BackendServer::PlayerJson(const BackendPlayer& player, const std::optional<std::string>& token) const {
    Json data = Json::object();
    data["id"] = player.id;
    data["gamePackageId"] = player.gamePackageId;
    data["gameId"] = player.gameId;
    data["deviceId"] = player.deviceId;
    // Without an advertising id the member is still present, as null.
    data["adsId"] = player.adsId ? Json(*player.adsId) : Json(nullptr);
    data["platform"] = 0;
    data["gameConfig"] = player.gameConfig;
    data["locked"] = false;
    data["coin"] = player.coin;
    data["money"] = player.money;
    data["exp"] = player.exp;
    data["levelMapCurrent"] = player.levelMapCurrent;
    data["highRecord"] = player.highRecord;
    data["win"] = player.win;
    data["lose"] = player.lose;
    data["gameData"] = player.gameData;
    data["ironSource"] = Json{{"banner", player.ironSourceBanner},
                              {"interstitial", player.ironSourceInterstitial},
                              {"reward", player.ironSourceReward},
                              {"appId", player.ironSourceAppId}};
    data["tapJoy"] = Json{{"key", player.tapJoyKey}};
    // Login passes a token and the info route does not, so only the login reply carries this
    // member.
    if (token) data["accessToken"] = *token;
    // Must come last, so that accessToken can be dropped too. Erasing a name that is not present
    // does nothing.
    for (const std::string& member : _dropped) data.erase(member);
    return data;
}

}  // namespace testing_support
