#pragma once

// Private to engine/platform: the libcurl side of WebRequests.

#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One libcurl multi handle and its transfers, keyed by request id. Never blocks: Perform() does
// what the sockets allow at once. Owned by WebRequests.
class CurlSession final {
public:
    struct Done {
        WebRequestId id;
        WebRequestResult result;
    };

    CurlSession();
    ~CurlSession();  // stops and frees every transfer still running
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // Adds a transfer; false with `error` when curl refuses to set it up.
    bool Start(WebRequestId id, const WebRequestSpec& spec, std::string& error);
    // Stops a running transfer; unknown ids are ignored.
    void Remove(WebRequestId id);
    // Advances every transfer; returns those that ended, in the order curl reports them.
    std::vector<Done> Perform();

private:
    struct Transfer;

    CURLM* _multi = nullptr;
    std::map<WebRequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
