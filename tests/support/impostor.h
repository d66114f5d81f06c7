// A TLS server that nobody vouches for: its certificate names 127.0.0.1, but it signed that itself.
#pragma once

#include <csignal>
#include <memory>

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "support/raw_socket.h"

namespace ladle::test {

class Impostor {
 public:
  Impostor() {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context_.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context_.get(), key.get());
  }

  // Whether the client at the far end goes through the handshake and then says anything.
  bool IsTrustedBy(const RawSocket& peer) const {
    // A client that refuses us may hang up while we still write: that must fail the write, not the test.
    std::signal(SIGPIPE, SIG_IGN);
    const std::shared_ptr<SSL> session(SSL_new(context_.get()), SSL_free);
    SSL_set_fd(session.get(), peer.Descriptor());
    char first = 0;
    return SSL_accept(session.get()) == 1 && SSL_read(session.get(), &first, 1) == 1;
  }

 private:
  static constexpr long kValidSeconds = 3600;

  std::shared_ptr<SSL_CTX> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

}  // namespace ladle::test
