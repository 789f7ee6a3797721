#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/FigureDescription.h"
#include "platform/render/Mesh.h"

namespace gorvak {

class GameObject;
class World;

// The skin of a figure: the humanoid body and the figure's own parts as
// boxes on the bones, in the figure's space at rest, coloured per vertex,
// with one bind pose per bone of the rig in the order HumanoidBones gives.
MeshPtr BuildFigureMesh(const FigureDescription& figure);

// Builds a figure in the world, standing at the parent's origin:
//   TYPE_Prefab          the figure, with its Animator when given a controller
//     TYPE               the body: its skinned mesh renderer (child 0)
//     TYPE Bip           the bones, "TYPE Spine1" and the rest below (child 1)
// Below each wrist ("TYPE RHand", "TYPE LHand") hangs an empty grip, "TYPE R
// Hand" and "TYPE L Hand", 0.07 m down, where a held weapon goes.
GameObject* BuildFigure(World& world, const FigureDescription& figure,
                        std::shared_ptr<const AnimatorController> controller, GameObject* parent = nullptr);
// The same tree, detached: a template ("instance Animation/Figures/Gorvak").
std::unique_ptr<GameObject> BuildFigureTemplate(const FigureDescription& figure,
                                                std::shared_ptr<const AnimatorController> controller);
// Reads a figure file and its controller and builds its template. Throws
// TextError for a missing or faulty file.
std::unique_ptr<GameObject> LoadFigureTemplate(const std::filesystem::path& file);

// Reads assets/Animation/Figures/TYPE.figure and its controller and builds
// the figure. Throws TextError for a missing or faulty file.
GameObject* LoadFigure(World& world, const std::string& type, GameObject* parent = nullptr);

}  // namespace gorvak
