#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Button;
class ButtonBindings;
class EventSystem;
class GamePanel;

// The behaviour on the root "Interface" of the game scene's canvas. It holds
// every panel and moves the player between them: splash, menu and its
// sub-panels, the game with its HUD, pause and its confirmation, game over,
// results and the end of the game; it runs the fades, the cinematic shots,
// the achievement pop-up and the music fade, and hands over to the level
// script that reloads the scene.
//
// Every button below the root is bound to OnButton, which acts on the
// button's object name; names it does not know go to the open sub-panels
// (their behaviours' operation "OnButton" with the name). Keyboard and pad
// focus is kept on a usable button once a controller or a navigation key
// was seen.
//
// It registers as Scripts::Get().interfaceScript; the panels reach it there
// (dynamic_cast to InterfaceScript, or its operations by name: "EndMenu",
// "Fade" with the fade's name, "OnButton" with a button name, ...).
class InterfaceScript : public Behaviour {
 public:
  static const FieldTable<InterfaceScript>& Fields();

  InterfaceScript();
  InterfaceScript(const InterfaceScript& other);
  ~InterfaceScript() override;

  // The panels, in the order the layout writes them. Each field of the
  // layout is a path below the interface's object (or from the scene's top
  // after "/"), defaulting to the panel's usual name.
  enum class Panel : std::uint8_t {
    Preloader,
    Splash,
    Menu,
    MissionSelect,
    Shop,
    Game,
    Fade,
    Achievement,
    Pause,
    Options,
    GameOver,
    Results,
    Help,
    Settings,
    AchievementsOverview,
    Confirmation,
    Credits,
    EndGame,
    Overlay,
    Count
  };
  static constexpr std::size_t kPanelCount = static_cast<std::size_t>(Panel::Count);
  // The field's name ("menuPanel") and its default path ("MenuPanel").
  static std::string_view PanelField(Panel panel);
  static std::string_view PanelDefaultPath(Panel panel);

  // The panel found at set-up; empty when its path found nothing (that
  // panel is skipped, with one error naming the field and the path).
  GameObject* panel(Panel which) const { return panels_[static_cast<std::size_t>(which)].get(); }
  bool IsShown(Panel which) const;
  // The names of the root's children that are on, in hierarchy order.
  std::vector<std::string> ShownPanels() const;
  // The object holding the keyboard and pad focus; none when nothing has it.
  GameObject* FocusedObject() const;
  void Show(Panel which, bool shown);

  // Fields the other panels read.
  Handle<GameObject> goToPanel;
  Handle<GameObject> creditsVersionText;
  bool cinematicInProgress = false;
  std::string previousCameraSetting;
  Handle<GameObject> previousCameraGameObject;
  Handle<GameObject> selectedGUIObject;
  Handle<GameObject> settingButton;
  Handle<GameObject> helpButton;
  // Paths of the options strip's settings and help buttons, below the strip.
  std::string settingButtonPath = "OptionsButtons/SettingsButton";
  std::string helpButtonPath = "OptionsButtons/HelpButton";
  // Where the event system is ("/EventSystem", a root object).
  std::string eventSystemPath = "/EventSystem";

  // Ends the application at the end of the frame with exit code 0 (the
  // engine's quit); a test puts a recorder here.
  std::function<void()> quitApplication;
  // Binds every button again each frame instead of when the shown buttons
  // change (the benchmark compares both).
  bool rebindEveryFrame = false;

  // The HUD behaviour, for the other parts to call.
  GamePanel* gamePanelScript() const;
  EventSystem* eventSystem() const;

  // Screen flow.
  void Fade(std::string_view fadeName);
  void FadeDone();
  void StartPreloader();
  void StartSplash();
  void StartMenu();
  void EndMenu();
  void StartGame();
  void EndGame();
  void LevelQuitGame();
  void RetryGame();
  void LevelRetryGame();
  void ContinueGame();
  void BackToMenu();
  void GoToMenuPanel(GameObject* panel);
  void OpenMenuPanel();
  void PauseGame();
  void UnPauseGame();
  void GameOver();
  void GameOverInvoke();
  void Results();
  void ResultsInvoke();
  void DisplayAchievement(int number);
  void Trigger(std::string_view triggerName);
  void ActivateCinematicShot(std::string_view name);
  void DeactivatCinematicShot();
  void GamePanelSetActive();
  void MusicFadeOut();
  void OpenURL(std::string_view url);

  // Buttons and focus.
  void OnButton(GameObject* aButton);
  void OnButton(std::string_view aButtonName);
  void OnRollover(std::string_view aButtonName);
  void ButtonOnPointerDown(GameObject* anObject);
  void ButtonOnPointerExit(GameObject* anObject);
  void ResetDynamicallySetButtons();
  void SetUpButtonsInHierarchy(GameObject& go);
  void SetUpButton(Button& button);
  void SelectAnyButtonGameObject();
  void SetSelectedGameObject(GameObject* go);
  void CheckForControllers();

  // Escape is acted on once a frame, by the first who takes it: an open
  // modal panel's close, a pause sub-panel's back, a menu sub-panel's back,
  // the pause keys, quitting from the main menu. True once in a frame in
  // which Escape was released, false for every later asker.
  bool TakeEscape();
  // A panel outside the root that holds the screen (the rate panel): while
  // its object is active, Escape calls its behaviours' operation "Close" and
  // nothing else, and the focus stays inside it. Cleared when it goes. By
  // name: "SetModalPanel" with the object's path ("" clears it).
  void SetModalPanel(GameObject* panel) { modalPanel_ = panel; }

  // A pause sub-panel (settings, help, the confirmation) is open: the pause
  // keys leave the game paused.
  bool PauseSubPanelOpen() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void DefineOperations(Operations& operations) override;

 private:
  bool FindPanels();
  void ReadEventSystem();
  void DetectNavigationKeys();
  bool ScreenChanged();
  bool FocusNeedsMoving();
  bool IsCovered(const GameObject& object) const;
  bool CanTakeFocus(const Button& button) const;
  void QuitApplication();
  void HandleEscape();
  void EnterSubPanel(Panel which, std::string_view ambient, std::string_view anchor);
  void OpenPauseSubPanel(Panel which, std::string_view anchor);
  void ClosePauseSubPanel(Panel which);
  void ReturnToPause();
  bool Dispatch(std::string_view name);
  void PassToSubPanels(std::string_view name);
  void CameraOn(std::string_view setting, std::string_view anchor);
  GameObject* CurrentCameraTarget() const;
  static void SetAmbient(std::string_view style);
  void RestoreNormalTime();
  void StopMusicFade();
  void Play(std::string_view sound);
  Sequence MusicFadeOutSequence();

  std::array<std::string, kPanelCount> panelPaths_{};
  std::array<Handle<GameObject>, kPanelCount> panels_{};
  std::unique_ptr<ButtonBindings> bindings_;
  // What the focus check last saw: the shown panels (a bit each, the modal
  // panel first), the buttons and the focused object.
  bool buttonsChanged_ = false;
  std::uint64_t shownPanels_ = 0;
  Handle<GameObject> checkedFocus_;
  Handle<EventSystem> eventSystem_;
  Handle<GameObject> modalPanel_;
  SequenceId musicFade_ = 0;
  // The cinematic's own saved camera, apart from the pause's.
  std::string cinematicCameraSetting_;
  Handle<GameObject> cinematicCameraTarget_;
  std::uint64_t escapeTakenFrame_ = 0;
  bool deactivated_ = false;
};

}  // namespace gorvak
