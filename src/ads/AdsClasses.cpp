/*
 * Enters the ad components in the registry, each under a fixed string. Scene and template files
 * refer to those strings, so a string must stay as it is even when its class is renamed.
 */
#include "ads/AdsClasses.h"

#include "ads/AdWindow.h"
#include "ads/AdsScript.h"
#include "ads/GDPRManager.h"
#include "ads/ShowAdsButtonScript.h"
#include "ads/LogoSceneScript.h"
#include "ads/RateSystem.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterAdsClasses() {
  ComponentRegistry::Register<AdsScript>("AdsScript");
  ComponentRegistry::Register<AdWindow>("AdWindow");
  ComponentRegistry::Register<ShowAdsButtonScript>("ShowAdsButtonScript");
  ComponentRegistry::Register<GDPRManager>("GDPRManager");
  ComponentRegistry::Register<LogoSceneScript>("LogoSceneScript");
  ComponentRegistry::Register<RateSystem>("RateSystem");
}

}  // namespace gorvak
