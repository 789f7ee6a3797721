/*
 * Runs the loading scene from Awake through Start into one timed sequence that ends by loading the
 * game scene. Awake decides whether this scene may run at all and tells Start through a flag. The
 * sequence then drives the panel, the bar and the fades, which are looked up by path at each use,
 * so a missing part is passed over instead of stopping the load. Buttons and operations reach the
 * same OnButton and OpenURL.
 */
#include "interface/LoaderScript.h"

#include "audio/AudioManager.h"
#include "data/Data.h"
#include "interface/KLocalization.h"
#include "interface/NamedButtons.h"
#include "platform/app/LinkOpener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace gorvak {

GameObject* LoaderScript::Panel() const { return FindReferencedObject(gameObject(), preloaderPanel); }

GameObject* LoaderScript::PanelChild(const char* name) const {
  GameObject* panel = Panel();
  return panel ? panel->Find(name) : nullptr;
}

// Scales the fill along x only: 0 in Awake is an empty bar, 1 a full one.
void LoaderScript::SetFill(float progress) const {
  if (GameObject* fill = FindReferencedObject(gameObject(), loadingBarFill)) {
    fill->transform().SetLocalScale(glm::vec3(progress, 1.0f, 1.0f));
  }
}

// The key is looked up in the localization; without the object or a Text on it nothing changes.
void LoaderScript::SetBarText(const std::string& key) const {
  GameObject* object = FindReferencedObject(gameObject(), loadingBarText);
  if (Text* text = object ? object->GetComponent<Text>() : nullptr) text->text = KLocalization::Get(key);
}

void LoaderScript::Awake() {
  Log::Info("[LoaderScript] Awake called");
  // Inactive objects count too, so a StartUp object that is switched off does not send the game
  // back to its scene.
  if (!World::Current().FindIncludingInactive("StartUp")) {
    Log::Warning("[LoaderScript] Switching to StartUp scene!");
    // Start reads this flag and leaves, so the game scene is not requested on top of StartUp.
    handedOver_ = true;
    gameObject().SetActive(false);
    SceneManager::LoadScene("StartUp");
    return;
  }
  // Names only the first missing part and goes on: the city can still load without its panel or
  // bar.
  const char* missing = !Panel()                                              ? "the preloader panel"
                        : !FindReferencedObject(gameObject(), loadingBarFill) ? "the loading bar's fill"
                        : !FindReferencedObject(gameObject(), loadingBarText) ? "the loading bar's text"
                                                                              : nullptr;
  if (missing) Log::Error("[LoaderScript] " + gameObject().name() + ": " + missing + " is missing");
  SetFill(0.0f);
  if (GameObject* panel = Panel()) panel->SetActive(false);
}

void LoaderScript::Start() {
  if (handedOver_) return;
  Log::Info("[LoaderScript] Start called");
  // This path binds no buttons and leaves loading() false.
  if (!Data::Get().preloader) {
    SceneManager::LoadScene(kGameScene);
    return;
  }
  BindNamedButtons(gameObject(), *this, [this](const std::string& name) { OnButton(name); });
  sequenceStarted_ = true;
  StartSequence(LoadLevelSequence());
}

Sequence LoaderScript::LoadLevelSequence() {
  Log::Info("[LoaderScript] LoadLevelSequence started");
  if (GameObject* panel = Panel()) panel->SetActive(true);
  if (GameObject* fadeIn = PanelChild("FadeIn")) fadeIn->SetActive(true);
  SetBarText("LoadingText");
  co_await WaitSeconds{1.0f};
  if (GameObject* fadeIn = PanelChild("FadeIn")) fadeIn->SetActive(false);
  co_await WaitSeconds{1.0f};
  Log::Info("[LoaderScript] WaitForLevelStreamed....");
  if (!SceneManager::CanLoadScene(kGameScene)) {
    Log::Error(std::string("[LoaderScript] The scene ") + kGameScene + " is not in the build yet; waiting for it");
  }
  // Checks again until the scene can be loaded, with no time limit; the error above is logged
  // once, not at each check.
  co_await WaitUntil{[] { return SceneManager::CanLoadScene(kGameScene); }};
  SetBarText("LoadingDoneText");
  // The bar jumps from 0 to full here. The waits make 1 + 1 s before the check and 1 + 1 s after
  // it, so 4 s when the scene is ready at once.
  loadingProgress = 1.0f;
  SetFill(1.0f);
  co_await WaitSeconds{1.0f};
  if (GameObject* fadeOut = PanelChild("FadeOut")) fadeOut->SetActive(true);
  co_await WaitSeconds{1.0f};
  Log::Info("[LoaderScript] LoadLevel...");
  SceneManager::LoadScene(kGameScene);
}

void LoaderScript::OnButton(const std::string& name) {
  Log::Info("[LoaderScript] OnButton received: " + name);
  if (name != "BrandingButton") return;
  OpenURL("BrandingURL");
  // Played even when ClickLinks is off and OpenURL opened nothing.
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX("Interface/Select");
}

void LoaderScript::OpenURL(const std::string& url) {
  if (!Data::Get().clickLinks) {
    Log::Info("[LoaderScript] OpenURL called. Globals ClickLinks was false!");
    return;
  }
  // Text without a dot is taken for a localization key: "BrandingURL" is looked up, while text
  // with a dot is used as it stands.
  const std::string address = url.find('.') == std::string::npos ? KLocalization::Get(url) : url;
  Log::Info("[LoaderScript] OpenURL called, opening " + address);
  LinkOpener::Open(address, "LoaderScript");
}

void LoaderScript::DefineOperations(Operations& ops) {
  ops.Define("OnButton", Operations::Function([this](std::string_view name) { OnButton(std::string(name)); }));
  ops.Define("OpenURL", Operations::Function([this](std::string_view url) { OpenURL(std::string(url)); }));
}

// The fill's key is "loadingBarFillTransform", unlike its member's name; data must use the key.
const FieldTable<LoaderScript>& LoaderScript::Fields() {
  using L = LoaderScript;
  static const FieldTable<L> table = FieldTable<L>()
                                         .Add("preloaderPanel", &L::preloaderPanel)
                                         .Add("loadingBarFillTransform", &L::loadingBarFill)
                                         .Add("loadingBarText", &L::loadingBarText)
                                         .Add("loadingProgress", &L::loadingProgress);
  return table;
}

}  // namespace gorvak
