#pragma once

namespace gorvak {

class Engine;

// Adds the host services (physics, rendering, input, audio) to a new engine
// in their frame order, on a window or headless alike.
void AddHostServices(Engine& engine);

// Registers the host's own component classes (bodies, colliders, renderers,
// lights, particle systems, audio sources) by name.
void RegisterHostClasses();

}  // namespace gorvak
