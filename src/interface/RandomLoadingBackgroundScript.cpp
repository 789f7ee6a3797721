/*
 * Draws one of three background paths when the component starts and activates the object found
 * there. The other two are not switched off, so the scene has to keep all three inactive
 * beforehand.
 */
#include "interface/RandomLoadingBackgroundScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneReference.h"

namespace gorvak {

void RandomLoadingBackgroundScript::ChooseRandomBackground() {
  const std::string* backgrounds[] = {&background1, &background2, &background3};
  // The draw overwrites whatever value the field was loaded with. It indexes the array above, so a
  // fourth background needs both a new entry and a higher bound.
  randomBackgroundNumber = Random::Range(0, 3);
  const std::string& chosen = *backgrounds[randomBackgroundNumber];
  if (GameObject* background = FindReferencedObject(gameObject(), chosen)) {
    background->SetActive(true);
  } else {
    // The draw is not repeated when its path finds nothing; the scene then goes on without a
    // background from here.
    Log::Error("[RandomLoadingBackgroundScript] " + gameObject().name() + ": background \"" + chosen +
               "\" finds nothing");
  }
}

const FieldTable<RandomLoadingBackgroundScript>& RandomLoadingBackgroundScript::Fields() {
  using R = RandomLoadingBackgroundScript;
  static const FieldTable<R> table = FieldTable<R>()
                                         .Add("randomBackgroundNumber", &R::randomBackgroundNumber)
                                         .Add("background1", &R::background1)
                                         .Add("background2", &R::background2)
                                         .Add("background3", &R::background3);
  return table;
}

}  // namespace gorvak
