// Stands in for the dialogs, the browser and the ad service, and notes all that goes out to them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/host.h"

namespace rebote {

class EventLog : public Dialogs, public Web, public Ads {
 public:
  std::vector<std::string> events;
  std::deque<bool> answers;  // to the next questions; after them, no

  void tell(std::string_view message) override { note("message:", message); }
  bool ask(std::string_view question) override {
    note("question:", question);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool open(std::string_view address) override {
    note("url:", address);
    return true;
  }
  void initialise(std::string_view) override { note("ad:", "init"); }
  void load() override { note("ad:", "load"); }
  void show() override { note("ad:", "show"); }

 private:
  void note(std::string kind, std::string_view what) { events.push_back(kind.append(what)); }
};

}  // namespace rebote
