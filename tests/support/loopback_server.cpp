#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

namespace drophop {
namespace {

constexpr long OneHour = 3600;

std::unique_ptr<httplib::Server> MakeTlsServer(const LoopbackServer::Tls& tls) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(tls.hostName.c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -OneHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), OneHour);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(tls.certificatePath.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer) : server(std::make_unique<httplib::Server>()) {
  Listen("http://127.0.0.1", std::move(answer));
}

LoopbackServer::LoopbackServer(Answer answer, const Tls& tls) : server(MakeTlsServer(tls)) {
  Listen("https://localhost", std::move(answer));
}

void LoopbackServer::Listen(const std::string& origin, Answer answer) {
  const auto handle = [answer](const httplib::Request& request, httplib::Response& response) {
    const HttpReply reply = answer({.method = request.method == "POST" ? HttpMethod::Post : HttpMethod::Get,
                                    .url = request.path,
                                    .headers = {request.headers.begin(), request.headers.end()},
                                    .body = request.body});
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  };
  // An idle connection would hold up the end of the test.
  server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
  url = origin + ":" + std::to_string(server->bind_to_any_port("127.0.0.1"));
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server->stop();
  thread.join();
}

}  // namespace drophop
