/*
 * Carries HTTP requests on one libcurl multi handle that moves forward only when Poll is called.
 * Start wraps an exchange in a Transfer, which checks the address and headers, configures an easy
 * handle and joins it to the multi handle. Poll lets libcurl move data, matches finished messages
 * to their transfers and then drops those that are over. Success and failure both end in Answer,
 * which writes through a weak pointer, so a caller that has let go of its exchange receives
 * nothing.
 */
#include "platform/net/curl_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

#include "platform/core/error.h"

namespace drophop {
namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string UrlPart(const Url& url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return "";
  // libcurl allocates the text, so it must be released with curl_free. The returned string is a
  // copy made before that happens.
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

// A CR or LF would end the header early and turn the rest of the value into a header of its own.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// One request on the wire. Ending its life takes it off.
class CurlClient::Transfer {
 public:
  Transfer(CURLM* multi, const std::shared_ptr<HttpExchange>& exchange) : multi(multi), exchange(exchange) {}
  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  void Start(const HttpRequest& request, const Options& options) {
    if (!easy || !url) return Fail("out of memory");
    if (curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) return Fail("malformed address");
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    const bool isLoopback = IsLoopback(UrlPart(url, CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && isLoopback)) return Fail("only HTTPS may leave this machine");
    if (std::ranges::any_of(request.headers, HasLineBreak)) return Fail("a header holds a line break");

    Set(CURLOPT_CURLU, url.get());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, options.connectLimitMillis);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, options.silenceLimitSeconds);
    // libcurl repeats a request that met a dead kept-alive connection, or a refused stream of a shared one.
    Set(CURLOPT_FRESH_CONNECT, 1L);
    // Closing the connection afterwards leaves nothing for a later request to reuse.
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // Otherwise giving up on a request waits for its name look-up, and the tick with it.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!options.caFile.empty()) Set(CURLOPT_CAINFO, options.caFile.c_str());
    // An empty proxy overrides the proxy environment variables too, so loopback traffic goes
    // straight to this machine.
    if (isLoopback) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.method == HttpMethod::Post) {
      // The size must be set before the copy: it tells libcurl how many bytes to take, so a body
      // may contain zero bytes.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    // A server that refused "Expect: 100-continue" would be sent the body a second time.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    for (const auto& [name, value] : request.headers) {
      // "Name;" is libcurl's way to send a header with an empty value.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
    // Joined last, once every option is in place; from here on Poll drives it.
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) Fail("cannot start the request");
  }

  bool Is(const CURL* handle) const { return easy.get() == handle; }

  // Whether it has been answered or abandoned.
  bool IsOver() const {
    const auto waiting = exchange.lock();
    return !waiting || waiting->reply;
  }

  void Finish(CURLcode result) {
    // Receive causes this result by accepting fewer bytes than it was offered.
    if (result == CURLE_WRITE_ERROR) return Fail("the reply is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 arrives here as well, as an ordinary reply with its status and
    // body.
    Answer({.status = static_cast<int>(status), .body = std::move(body)});
  }

  // The status stays 0, which is how HttpReply recognises a network error.
  void Fail(std::string reason) { Answer({.networkError = std::move(reason)}); }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  void Answer(HttpReply reply) {
    if (const auto waiting = exchange.lock()) waiting->reply = std::move(reply);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body;
    // A body of exactly MaxReplyBytes still fits; the first byte beyond it makes libcurl abort the
    // transfer.
    if (body.size() + count > MaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi;
  std::weak_ptr<HttpExchange> exchange;
  std::string body;
  Url url{curl_url(), curl_url_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  // Declared last so that it is destroyed first, while the header list and the address it refers
  // to still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

CurlClient::CurlClient(Options options)
    : options(std::move(options)), multi(curl_global_init(CURL_GLOBAL_DEFAULT) ? nullptr : curl_multi_init()) {
  if (!multi) throw FatalError("cannot start libcurl");
}

CurlClient::~CurlClient() {
  // Each transfer takes its handle off the multi handle as it dies, so they must go before the
  // cleanup.
  transfers.clear();
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

void CurlClient::Start(const std::shared_ptr<HttpExchange>& exchange) {
  // Held by pointer because libcurl keeps the transfer's address for Receive, and the vector may
  // move its elements as it grows.
  transfers.push_back(std::make_unique<Transfer>(multi, exchange));
  transfers.back()->Start(exchange->request, options);
}

void CurlClient::Poll() {
  int remaining = 0;
  if (const CURLMcode result = curl_multi_perform(multi, &remaining)) return FailAll(curl_multi_strerror(result));
  while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
    for (const auto& transfer : transfers) {
      if (transfer->Is(message->easy_handle)) transfer->Finish(message->data.result);
    }
  }
  // Done after the message loop, since removing a handle invalidates the messages that libcurl has
  // returned for it. Transfers that failed in Start or lost their caller leave here too.
  std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

void CurlClient::FailAll(const std::string& reason) {
  for (const auto& transfer : transfers) transfer->Fail(reason);
  transfers.clear();
}

}  // namespace drophop
