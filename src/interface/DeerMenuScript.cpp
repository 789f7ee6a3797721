/*
 * Looks up a holder object by path, fills it with an animated figure when it has no children, and
 * shows or hides it for the menu. Awake does the building; the other operations work on whatever
 * the holder contains at that time. No pointer is kept between calls: Figure searches again each
 * time, so when nothing is found the operations do nothing. Only Awake reports that as an error.
 */
#include "interface/DeerMenuScript.h"

#include "interface/MenuFigureEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerFile.h"
#include "platform/animation/FigureBuilder.h"
#include "platform/animation/FigureDescription.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/text/TextError.h"

namespace gorvak {

GameObject* DeerMenuScript::Figure() const { return FindReferencedObject(gameObject(), deerMenu); }

Animator* DeerMenuScript::deerMenuAnimator() const {
  const GameObject* holder = Figure();
  return holder ? holder->GetComponentInChildren<Animator>(true) : nullptr;
}

void DeerMenuScript::Awake() {
  GameObject* holder = Figure();
  if (!holder) {
    Log::Error("[DeerMenuScript] " + gameObject().name() + ": deerMenu \"" + deerMenu + "\" finds nothing");
    return;
  }
  // A holder that already has children, for instance a figure placed in the scene, is left as it
  // is, so at most one figure is built here.
  if (holder->childCount() == 0) BuildFigure(*holder);
}

void DeerMenuScript::BuildFigure(GameObject& holder) {
  const auto figureFile = ResourceStore::Resolve(figure);
  const auto controllerFile = ResourceStore::Resolve(controller);
  if (!figureFile || !controllerFile) {
    // One path is named per message: if neither file resolves, the figure is reported, and the
    // controller is named only once the figure is found.
    Log::Error("[DeerMenuScript] " + gameObject().name() + ": cannot read " + (figureFile ? controller : figure));
    return;
  }
  // Both files are loaded inside the try, and a TextError from either ends the build with a log
  // line; other exception types pass on to the caller.
  try {
    const FigureDescription description = LoadFigureFile(figureFile->string());
    GameObject* built =
        gorvak::BuildFigure(World::Current(), description, LoadControllerFile(controllerFile->string()), &holder);
    if (built) built->AddComponent<MenuFigureEvents>();
  } catch (const TextError& error) {
    Log::Error(std::string("[DeerMenuScript] The menu figure is not built: ") + error.what());
  }
}

void DeerMenuScript::ShowDeerMenuButton() {
  GameObject* holder = Figure();
  if (!holder) return;
  holder->SetActive(true);
  SetDeerToDefaultLocation();
  RandomAnimation();
}

void DeerMenuScript::HideDeerMenuButton() {
  if (GameObject* holder = Figure()) holder->SetActive(false);
}

void DeerMenuScript::SetDeerToDefaultLocation() {
  GameObject* holder = Figure();
  if (!holder) return;
  holder->transform().SetPosition(deerMenuPosition);
  holder->transform().SetEulerAngles(deerMenuRotation);
}

void DeerMenuScript::RandomAnimation() {
  // The arguments are 1 and 24; with the upper bound left out of the draw, the result is 1 to 23.
  // The number is stored even when no animator is found to receive it.
  RandomAnimationNumber = Random::Range(1, kAnimationCount + 1);
  if (Animator* animator = deerMenuAnimator()) animator->SetInteger("animationNumber", RandomAnimationNumber);
}

void DeerMenuScript::DefineOperations(Operations& ops) {
  ops.Define("ShowDeerMenuButton", [this] { ShowDeerMenuButton(); });
  ops.Define("HideDeerMenuButton", [this] { HideDeerMenuButton(); });
  ops.Define("SetDeerToDefaultLocation", [this] { SetDeerToDefaultLocation(); });
  ops.Define("RandomAnimation", [this] { RandomAnimation(); });
}

const FieldTable<DeerMenuScript>& DeerMenuScript::Fields() {
  using D = DeerMenuScript;
  static const FieldTable<D> table = FieldTable<D>()
                                         .Add("deerMenu", &D::deerMenu)
                                         .Add("deerMenuPosition", &D::deerMenuPosition)
                                         .Add("deerMenuRotation", &D::deerMenuRotation)
                                         .Add("figure", &D::figure)
                                         .Add("controller", &D::controller)
                                         .Add("RandomAnimationNumber", &D::RandomAnimationNumber);
  return table;
}

}  // namespace gorvak
