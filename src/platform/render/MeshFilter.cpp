#include "platform/render/MeshFilter.h"

namespace gorvak {

// A copy shares the mesh; it makes its own only when asked, like the original.
MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  ownsMesh_ = false;
}

const MeshPtr& MeshFilter::mesh() {
  if (!ownsMesh_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    ownsMesh_ = true;
  }
  return mesh_;
}

}  // namespace gorvak
