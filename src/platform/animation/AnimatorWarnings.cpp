/*
 * Logs each missing thing once, remembering its text in a set; Reset empties the set, so the same
 * text can be logged again.
 */
#include "platform/animation/AnimatorWarnings.h"

#include "platform/core/Log.h"

namespace gorvak {

void AnimatorWarnings::Reset(std::string owner, std::string controller) {
  owner_ = std::move(owner);
  controller_ = std::move(controller);
  warned_.clear();
}

void AnimatorWarnings::Lacks(const std::string& what) const {
  if (!warned_.insert(what).second) return;
  Log::Warning("[Animator] " + owner_ + ": the controller " + controller_ + " has no " + what);
}

}  // namespace gorvak
