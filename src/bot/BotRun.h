#pragma once

#include <functional>

#include "bot/PlayerBot.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace gorvak {

// A bot's run (--bot), on an object kept across scene loads: it puts a
// player bot beside every hero that appears, and ends the run with the
// mission: exit code 0 when it was completed, 3 when it failed or was
// aborted.
class BotRun : public Behaviour {
 public:
  static constexpr int kCompleted = 0;
  static constexpr int kNotCompleted = 3;

  // Ends the run with an exit code.
  std::function<void(int code)> quit;

  // The exit code of a run that stopped for another reason (its frames or
  // seconds ran out, the window closed): 0 only when the mission was
  // completed; a code of a fault (1, 2) stays.
  static int OutcomeOf(int runCode);

 protected:
  void Update() override;

 private:
  void PutBotBesideHero();
  void EndWithMission();

  Handle<PlayerBot> bot_;
  bool ended_ = false;
};

}  // namespace gorvak
