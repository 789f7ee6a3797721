#pragma once

namespace gorvak {

// The fields template and scene files may set on the host's own components
// (renderers, lights, cameras, particles, colliders, bodies, audio sources).
// Called after the host classes are registered.
void RegisterHostComponentFields();

}  // namespace gorvak
