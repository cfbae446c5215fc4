#pragma once
#include <string>
#include <vector>

#include "qt/session_guard.h"

namespace tav::test {

// A session manager that grants or refuses interaction and records what the program told it.
// Its key names the request: the two halves of one request share it.
struct FakeSessionManager : SessionManagerAccess {
  bool grants = true, grantsErrors = true;
  int asked = 0, errorsAsked = 0, released = 0, cancelled = 0;
  std::string key = "request 1", id = "client";
  std::vector<std::string> discard;  // the discard command the program gave
  std::string requestKey() override { return key; }
  std::string sessionId() override { return id; }
  bool allowsInteraction() override {
    ++asked;
    return grants;
  }
  bool allowsErrorInteraction() override {
    ++errorsAsked;
    return grantsErrors;
  }
  void release() override { ++released; }
  void cancel() override { ++cancelled; }
  void setDiscardCommand(const std::vector<std::string>& command) override { discard = command; }
};

}  // namespace tav::test
