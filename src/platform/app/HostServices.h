#pragma once

namespace gorvak {

class Engine;
class InputSystem;
class UiSystem;

// Adds the host services (physics, rendering, input, audio) to a new engine
// in their frame order, on a window or headless alike.
void AddHostServices(Engine& engine);

// Lets scripted input reach the interface as the window's events do: the
// script's events go to the interface's queue too, and its pointer steps ask
// the interface where things are shown.
void ConnectScriptedInput(InputSystem& input, UiSystem& ui);

// Registers the host's own component classes (bodies, colliders, renderers,
// lights, particle systems, audio sources) by name.
void RegisterHostClasses();

}  // namespace gorvak
