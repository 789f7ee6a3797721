#include "ads/AdsClasses.h"

#include "ads/GDPRManager.h"
#include "ads/LogoSceneScript.h"
#include "ads/RateSystem.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterAdsClasses() {
  ComponentRegistry::Register<GDPRManager>("GDPRManager");
  ComponentRegistry::Register<LogoSceneScript>("LogoSceneScript");
  ComponentRegistry::Register<RateSystem>("RateSystem");
}

}  // namespace gorvak
