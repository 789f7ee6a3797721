/*
 * Gathers the state of the ads into one JSON object, read from the live AdsScript, its service,
 * its window and the persistent store.
 */
#include "ads/AdsReport.h"

#include "ads/AdWindow.h"
#include "ads/AdsScript.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {

namespace {

constexpr const char* kStoredKeys[] = {"#AdIsLoaded", "#ShowRateUsPanel", "PA#1#GDPR", "Opened#GDPR", "PR#1#GDPR"};

nlohmann::ordered_json Showing(const AdWindow* window) {
  if (!window) return nullptr;
  switch (window->kind()) {
    case AdsService::AdKind::Interstitial:
      return "interstitial";
    case AdsService::AdKind::RewardedVideo:
      return "rewarded";
    case AdsService::AdKind::Placement:
      return "placement";
  }
  // Reached only by a value outside the enum, since the switch names each kind.
  return nullptr;
}

}  // namespace

nlohmann::ordered_json AdsReport() {
  const AdsScript* ads = AdsScript::Find();
  if (!ads) return nullptr;
  const AdsService* service = ads->service();
  nlohmann::ordered_json report;
  // Before StartService there is no service: the name is then "none", as on a desktop, and both
  // loaded flags are false.
  report["service"] = service ? service->name() : "none";
  report["showing"] = Showing(ads->window());
  report["shown"] = ads->shown();
  report["loaded"] = {{"interstitial", service && service->InterstitialLoaded()},
                      {"rewarded", service && service->RewardedVideoLoaded()}};
  const auto npa = ads->request().find("npa");
  // The request is empty until the first ad is asked for, which reads as false here.
  report["nonPersonalised"] = npa != ads->request().end() && npa->second == "1";
  nlohmann::ordered_json keys = nlohmann::ordered_json::object();
  for (const char* key : kStoredKeys) keys[key] = PersistentStore::GetInt(key);
  report["keys"] = keys;
  return report;
}

}  // namespace gorvak
