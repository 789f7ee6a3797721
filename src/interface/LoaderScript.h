#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class Text;

// The loading scene between start-up and the city: with the preloader on it
// shows its panel, fills the bar once the city can be loaded and then loads
// it (about 4 s in all); with it off the city is loaded in the first frame.
// Started without start-up, it hands over to "StartUp" and does nothing
// else. It waits for the city by its name, "Game", wherever the build list
// puts it.
class LoaderScript : public Behaviour {
 public:
  static const FieldTable<LoaderScript>& Fields();

  std::string preloaderPanel = "PreloaderPanel";
  std::string loadingBarFill = "PreloaderPanel/LoadingBar/Fill";
  std::string loadingBarText = "PreloaderPanel/LoadingBar/Text";
  float loadingProgress = 0.0f;

  static constexpr const char* kGameScene = "Game";

  void OnButton(const std::string& name);
  void OpenURL(const std::string& url);
  // Whether the sequence is on its way to loading the city.
  bool loading() const { return sequenceStarted_; }

 protected:
  void Awake() override;
  void Start() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence LoadLevelSequence();
  GameObject* Panel() const;
  GameObject* PanelChild(const char* name) const;
  void SetFill(float progress) const;
  void SetBarText(const std::string& key) const;

  bool handedOver_ = false;
  bool sequenceStarted_ = false;
};

}  // namespace gorvak
