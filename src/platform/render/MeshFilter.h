#pragma once

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace gorvak {

template <class T>
class FieldTable;

// Which mesh an object shows. The mesh is usually shared with other objects;
// mesh() gives this object a copy of its own to change (skid marks).
class MeshFilter : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<MeshFilter>& Fields();

  MeshFilter() = default;
  MeshFilter(const MeshFilter& other);

  const MeshPtr& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh);
  // This object's own mesh: a copy of the shared one, or a new empty mesh.
  const MeshPtr& mesh();

 private:
  MeshPtr mesh_;
  bool ownsMesh_ = false;
};

}  // namespace gorvak
