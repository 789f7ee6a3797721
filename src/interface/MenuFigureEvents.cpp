/*
 * Registers the two operations the figure answers; sounds go out as 3D effects from its own
 * object, or not at all without an audio manager.
 */
#include "interface/MenuFigureEvents.h"

#include <string>

#include "audio/AudioManager.h"

namespace gorvak {

void MenuFigureEvents::DefineOperations(Operations& ops) {
  ops.Define("PlaySFX", Operations::Function([this](std::string_view sound) {
               if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
                 audio->PlaySFX3D(std::string(sound), &gameObject());
               }
             }));
  ops.Define("ResetAnimation", Operations::Function([](std::string_view) {}));
}

}  // namespace gorvak
