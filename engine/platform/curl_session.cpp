/*
 * Runs HTTP requests side by side on one curl multi handle, without waiting for the network. Start
 * prepares a Transfer and gives its easy handle to the multi handle; Perform, called repeatedly,
 * moves the transfers along and returns those that ended; Remove drops one early. _transfers owns
 * the Transfer objects while curl holds raw pointers into them, so a handle must leave the multi
 * handle before its Transfer is destroyed. Start reports a request that cannot be set up, Perform
 * one that fails later. These methods take no lock of their own.
 */
#include "engine/platform/curl_session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

// Going past this ends the transfer with CURLE_TOO_MANY_REDIRECTS, which Perform reports as a
// connection error.
constexpr long kMaxRedirects = 32;
// curl's own limit only catches a stalled frame loop (or a test's replaced request clock), so it
// is generous.
constexpr double kSafetyNetMinimumSeconds = 60.0;
constexpr double kSafetyNetWithoutLimitSeconds = 600.0;

// curl_global_init is not safe to race with itself on every build of curl; run it once.
CURLcode InitialiseCurl() {
    static std::once_flag once;
    static CURLcode status = CURLE_OK;
    std::call_once(once, [] { status = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return status;
}

// Twice the request's own timeout, kept between 60 seconds and a day: 10 s gives 60000 ms, 45 s
// gives 90000 ms. Zero, negative, infinite and NaN timeouts count as no limit and give 600000 ms.
// The cap also keeps the result within a 32-bit long.
long SafetyNetMilliseconds(double timeoutSeconds) {
    double seconds = kSafetyNetWithoutLimitSeconds;
    if (std::isfinite(timeoutSeconds) && timeoutSeconds > 0.0)
        seconds = std::min(std::max(kSafetyNetMinimumSeconds, 2.0 * timeoutSeconds), 86400.0);
    return static_cast<long>(seconds * 1000.0);
}

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Our own texts, so they do not change with the curl version.
std::string ErrorText(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve proxy";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_SSL_CONNECT_ERROR:
            return "Unable to complete SSL connection";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return "SSL CA certificate error";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Redirect limit exceeded";
        default:
            // Codes without a text above get curl's own wording.
            return curl_easy_strerror(code);
    }
}

// Covers 300 and up, since Perform asks only for those. For a status not listed, null makes
// StatusError leave the phrase out: 404 gives "HTTP/1.1 404 Not Found", 418 just "HTTP/1.1 418".
const char* ReasonPhrase(long status) {
    switch (status) {
        case 300:
            return "Multiple Choices";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 305:
            return "Use Proxy";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 421:
            return "Misdirected Request";
        case 422:
            return "Unprocessable Entity";
        case 423:
            return "Locked";
        case 424:
            return "Failed Dependency";
        case 425:
            return "Too Early";
        case 426:
            return "Upgrade Required";
        case 428:
            return "Precondition Required";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 451:
            return "Unavailable For Legal Reasons";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        case 506:
            return "Variant Also Negotiates";
        case 507:
            return "Insufficient Storage";
        case 508:
            return "Loop Detected";
        case 510:
            return "Not Extended";
        case 511:
            return "Network Authentication Required";
        default:
            return nullptr;
    }
}

// Written the same whatever the protocol version and reason phrase of the reply.
std::string StatusError(long status) {
    const char* reason = ReasonPhrase(status);
    return reason != nullptr ? fmt::format("HTTP/1.1 {} {}", status, reason) : fmt::format("HTTP/1.1 {}", status);
}

}  // namespace

// What one request needs until it ends. It lives on the heap and is not copied, because curl keeps
// its address for the write callback and for CURLINFO_PRIVATE.
struct CurlSession::Transfer {
    WebRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;  // the reply went past WebRequests::kMaxReplyBytes and was cut off

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must have left the multi handle before this runs.
    ~Transfer() {
        // The easy handle refers to the header list without copying it, so the handle goes first.
        // Freeing a null list does nothing.
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    // curl's write callback, with this transfer as its data. Returning less than it was given ends
    // the transfer with a write error.
    static size_t AppendBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Comparing with the room left avoids overflowing a sum. The subtraction cannot wrap, as
        // the body never grows past the limit.
        if (bytes > WebRequests::kMaxReplyBytes - transfer->body.size()) {
            transfer->tooLarge = true;
            return 0;
        }
        try {
            transfer->body.append(data, bytes);
            return bytes;
        } catch (...) {
            // An exception must not pass through curl's C code, so a failed allocation ends the
            // transfer as a write error, with `tooLarge` still false.
            return 0;
        }
    }
    bool AddHeader(const std::string& line) {
        // curl copies the line, so a temporary string will do. On failure it returns null and
        // leaves the old list intact; `headers` must keep it to be freed later.
        curl_slist* next = curl_slist_append(headers, line.c_str());
        if (next == nullptr) return false;
        headers = next;
        return true;
    }
};

CurlSession::CurlSession() {
    // curl_multi_init returns null on failure, and Start and Perform test _multi for that.
    if (InitialiseCurl() == CURLE_OK) _multi = curl_multi_init();
}

CurlSession::~CurlSession() {
    // The order matters: detach the easy handles, destroy them with their transfers, then clean up
    // the multi handle.
    for (auto& [id, transfer] : _transfers) curl_multi_remove_handle(_multi, transfer->easy);
    _transfers.clear();
    if (_multi != nullptr) curl_multi_cleanup(_multi);
}

bool CurlSession::Start(WebRequestId id, const WebRequestSpec& spec, std::string& error) {
    if (_multi == nullptr) {
        error = "Web requests are unavailable: libcurl did not start";
        return false;
    }
    // Until the end of this method the local pointer owns the transfer, so an early return frees
    // the easy handle and the headers.
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        error = "Cannot create the request";
        return false;
    }
    CURL* easy = transfer->easy;
    CURLcode code = CURLE_OK;
    // Keeps the first failure. Later options are still set, but their results cannot hide it.
    auto check = [&code](CURLcode result) {
        if (code == CURLE_OK) code = result;
    };

    // curl copies string options such as this one, so `spec` need not outlive the call.
    check(curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str()));
    // Another scheme, such as file, is refused by curl as an unsupported protocol.
    check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
    // A redirect never changes the scheme: an https request is never continued in plain text.
    check(
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, StartsWithNoCase(spec.url, "https://") ? "https" : "http"));
    check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, spec.followRedirects ? 1L : 0L));
    check(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects));
    // Keeps curl from using signals for its timeouts, which would affect the whole process and is
    // unsuitable with several threads.
    check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, SafetyNetMilliseconds(spec.timeoutSeconds)));
    check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::AppendBody));
    check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
    // Lets Perform get from a finished easy handle back to its transfer.
    check(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));

    // POST and PUT send a body even when it is empty, so the length goes out as 0. A GET with a
    // body also lands here and is then named explicitly below, since curl would otherwise send
    // POST.
    const bool sendsBody = !spec.body.empty() || spec.method == HttpMethod::Post || spec.method == HttpMethod::Put;
    if (sendsBody) {
        // The size first, so the body is copied byte for byte (it may hold zero bytes).
        check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size())));
        check(curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, spec.body.data()));
    }
    // curl sends POST with a body and GET without one; any other pairing is named.
    if (sendsBody ? spec.method != HttpMethod::Post : spec.method != HttpMethod::Get)
        check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodText(spec.method)));

    bool hasContentType = false;
    bool hasExpect = false;
    bool headersOk = true;
    // Notes which headers the caller gave, in any letter case, so that the additions below do not
    // clash with them.
    for (const WebHeader& header : spec.headers) {
        hasContentType = hasContentType || EqualsNoCase(header.name, "content-type");
        hasExpect = hasExpect || EqualsNoCase(header.name, "expect");
        // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
        headersOk = headersOk &&
                    transfer->AddHeader(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    if (sendsBody) {
        // Only the caller's headers: no form content type of curl's, no wait for "100 Continue".
        if (!hasContentType) headersOk = headersOk && transfer->AddHeader("Content-Type:");
        // A name with nothing after the colon tells curl to leave out the header it would add
        // itself.
        if (!hasExpect) headersOk = headersOk && transfer->AddHeader("Expect:");
    }
    if (!headersOk) check(CURLE_OUT_OF_MEMORY);
    // Set only once the list is complete, because the first append changes its head from null. The
    // list must last as long as the transfer, which is why Transfer owns it.
    check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers));

    if (code != CURLE_OK) {
        error = ErrorText(code);
        return false;
    }
    // On failure the easy handle is not in the multi handle, so the transfer may be destroyed on
    // return.
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        error = "Cannot start the request";
        return false;
    }
    // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to curl
    // stay valid.
    _transfers.emplace(id, std::move(transfer));
    return true;
}

// An unknown or already finished id is ignored. A request removed while running never appears in
// Perform's results.
void CurlSession::Remove(WebRequestId id) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    curl_multi_remove_handle(_multi, it->second->easy);
    _transfers.erase(it);
}

std::vector<CurlSession::Done> CurlSession::Perform() {
    std::vector<Done> done;
    if (_multi == nullptr || _transfers.empty()) return done;
    int running = 0;
    // Does what can be done now and returns without waiting, so requests progress only as often as
    // this is called.
    curl_multi_perform(_multi, &running);
    int queued = 0;
    // One call may end several transfers, so the queue is read until it is empty.
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message does not survive the removal of its handle: read it first.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        // Stays 0 when no reply arrived, for example when the host was not found.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);

        WebRequestResult result;
        result.responseCode = status;
        // A transfer error outranks the status: a 200 reply cut off for its size becomes a
        // connection error with code 200 and no text.
        if (code != CURLE_OK) {
            result.result = WebRequestResult::kConnectionError;
            result.error = transfer->tooLarge ? "Reply too large" : ErrorText(code);
        } else if (status >= 300) {
            // A redirect that ends the transfer was not followed: the answer it points to never came.
            result.result = WebRequestResult::kProtocolError;
            // The body of an error reply is kept, as it may explain the failure. It is moved out
            // before Remove destroys the transfer.
            result.text = std::move(transfer->body);
            result.error = StatusError(status);
        } else {
            result.result = WebRequestResult::kSuccess;
            result.text = std::move(transfer->body);
        }
        // Copied first, because Remove destroys the transfer that holds it.
        const WebRequestId id = transfer->id;
        Remove(id);
        done.push_back({id, std::move(result)});
    }
    return done;
}

}  // namespace engine
