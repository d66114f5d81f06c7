// An HTTP client that counts the requests it has out, so that a script can wait until the club is quiet.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "net/http_client.h"

namespace ladle::clubs {

class CountedHttp final : public net::HttpClient {
 public:
  CountedHttp(std::unique_ptr<net::HttpClient> inner, std::shared_ptr<std::atomic<int>> out)
      : inner_(std::move(inner)), out_(std::move(out)) {}

  void Post(net::HttpRequest request, Completion done) override {
    ++*out_;
    inner_->Post(std::move(request), [out = out_, done = std::move(done)](net::HttpResponse response) {
      done(std::move(response));
      --*out;
    });
  }

 private:
  std::unique_ptr<net::HttpClient> inner_;
  std::shared_ptr<std::atomic<int>> out_;
};

}  // namespace ladle::clubs
