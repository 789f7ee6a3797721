/*
 * Records the order in which lifecycle callbacks arrive. Each override hands its name to one
 * helper, which appends it to a list owned by the test, so recorders with different tags can share
 * one ordered journal.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace gorvak::test {

// A behaviour that writes each callback it gets into a shared journal, as
// "<tag>.<Callback>".
class Recorder : public Behaviour {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  // Not owned. It must outlive the recorder, because OnDestroy writes to it too.
  std::vector<std::string>* journal_ = nullptr;
  std::string tag_;

 protected:
  void Note(const char* callback) {
    // A default-built recorder has no journal and stays silent.
    if (journal_) journal_->push_back(tag_ + "." + callback);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace gorvak::test
