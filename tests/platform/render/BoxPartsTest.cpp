#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/FieldTable.h"
#include "platform/core/FieldValue.h"

namespace gorvak::testing {
namespace {

// A mesh written as corners and triangles, as files write it.
void SetMeshData(MeshFilter& filter, const std::vector<float>& corners, const std::vector<int>& triangles) {
  const auto list = [](const auto& numbers) {
    std::vector<std::string> words;
    for (const auto n : numbers) words.push_back(std::to_string(n));
    return FieldValue::List(words);
  };
  for (const auto& field : MeshFilter::Fields().fields()) {
    if (field.name == "vertices") field.set(filter, list(corners));
  }
  for (const auto& field : MeshFilter::Fields().fields()) {
    if (field.name == "triangles") field.set(filter, list(triangles));
  }
}

// A box from low to high: its eight corners (x, then y, then z changing
// slowest) and its twelve triangles, clockwise seen from outside.
void AddBox(std::vector<float>& corners, std::vector<int>& triangles, glm::vec3 low, glm::vec3 high) {
  const int first = static_cast<int>(corners.size() / 3);
  for (int k = 0; k < 8; ++k) {
    corners.push_back(k & 1 ? high.x : low.x);
    corners.push_back(k & 2 ? high.y : low.y);
    corners.push_back(k & 4 ? high.z : low.z);
  }
  for (const int corner :
       {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5}) {
    triangles.push_back(first + corner);
  }
}

// A building's mesh made of boxes is drawn as copies of the one shared box:
// buildings of one colour take one call, however many there are, and look
// as their own triangles would.
using BoxPartsTest = RenderFixture;

TEST_F(BoxPartsTest, AMeshOfBoxesKnowsItsBoxesAndAnyOtherMeshNone) {
  MeshFilter* filter = world().CreateObject("Building")->AddComponent<MeshFilter>();
  std::vector<float> corners;
  std::vector<int> triangles;
  AddBox(corners, triangles, {-5, 0, -4}, {5, 30, 4});
  AddBox(corners, triangles, {-3, 30, -2}, {3, 36, 2});
  SetMeshData(*filter, corners, triangles);
  const std::vector<glm::mat4>& parts = filter->sharedMesh()->boxParts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(glm::vec3(parts[0] * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)), glm::vec3(5, 30, 4));
  EXPECT_EQ(glm::vec3(parts[1] * glm::vec4(-0.5f, -0.5f, -0.5f, 1.0f)), glm::vec3(-3, 30, -2));

  std::vector<int> inward = triangles;
  std::swap(inward[1], inward[2]);  // one triangle facing in
  SetMeshData(*filter, corners, inward);
  EXPECT_TRUE(filter->sharedMesh()->boxParts().empty()) << "drawn as written";

  // A wedge: a square base and a ridge.
  SetMeshData(*filter, {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0.5f, 1, 1, 0.5f},
              {0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 3, 2, 5, 3, 5, 4, 0, 3, 4, 1, 5, 2});
  EXPECT_TRUE(filter->sharedMesh()->boxParts().empty());
}

TEST_F(BoxPartsTest, BuildingsOfOneColourTakeOneCallAndLookAsTheirTriangles) {
  MakeCamera({0, 4, -30}, {0, 4, 0});
  auto material = std::make_shared<Material>("Walls");
  material->color = Color(0.8f, 0.2f, 0.2f, 1.0f);
  material->lit = false;
  for (int k = 0; k < 5; ++k) {
    GameObject* building = world().CreateObject("Building" + std::to_string(k));
    building->transform().SetPosition({-12.0f + 6.0f * static_cast<float>(k), 0, 0});
    std::vector<float> corners;
    std::vector<int> triangles;
    AddBox(corners, triangles, {-2, 0, -2}, {2, 3.0f + static_cast<float>(k), 2});
    SetMeshData(*building->AddComponent<MeshFilter>(), corners, triangles);
    building->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  const Image& frame = Frame();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().visibleRenderers, 5);
  // The middle building stands 5 m high, its neighbour on the right 6 m.
  EXPECT_TRUE(Near(Probe(frame, 0.5f, 0.55f), Color(0.8f, 0.2f, 0.2f, 1.0f)));
  EXPECT_TRUE(Near(Probe(frame, 0.5f, 0.05f), Color(0.0f, 0.0f, 0.0f, 1.0f))) << "nothing above the roofs";
}

}  // namespace
}  // namespace gorvak::testing
