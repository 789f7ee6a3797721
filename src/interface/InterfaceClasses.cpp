/*
 * Enters the interface's component types into ComponentRegistry, so that code holding only a
 * type's name as text can reach the class behind it. It is one flat list of calls with no state of
 * its own, and a new interface component joins it with an include above and one more line below.
 */
#include "interface/InterfaceClasses.h"

#include "interface/BossBar.h"

#include "interface/GamePanel.h"
#include "interface/InterfaceScript.h"
#include "interface/KGradient.h"
#include "interface/KLocalize.h"
#include "interface/KTweenAlpha.h"
#include "interface/KTweenBlink.h"
#include "interface/KTweenColor.h"
#include "interface/KTweenFOV.h"
#include "interface/KTweenHeight.h"
#include "interface/KTweenPosition.h"
#include "interface/KTweenRotation.h"
#include "interface/KTweenScale.h"
#include "interface/KTweenSize.h"
#include "interface/KTweenTransform.h"
#include "interface/KTweenTransformCamera.h"
#include "interface/KTweenWidth.h"
#include "interface/Map.h"
#include "interface/MapIcon.h"
#include "interface/Minimap.h"
#include "interface/MinimapIcon.h"
#include "interface/OptionsPanel.h"
#include "interface/OverlayPanel.h"
#include "interface/SettingsPanel.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

// The compiler does not tie a string to the type beside it: renaming a class leaves its string as
// it was, and a mistyped string still builds. Keep the two in step, since a lookup by name depends
// on the string and not on the C++ class.
void RegisterInterfaceClasses() {
  // KTweener has no include of its own here; its declaration comes in through one of the headers
  // above.
  ComponentRegistry::Register<KTweener>("KTweener");
  ComponentRegistry::Register<KTweenAlpha>("KTweenAlpha");
  ComponentRegistry::Register<KTweenColor>("KTweenColor");
  ComponentRegistry::Register<KTweenBlink>("KTweenBlink");
  ComponentRegistry::Register<KTweenFOV>("KTweenFOV");
  ComponentRegistry::Register<KTweenWidth>("KTweenWidth");
  ComponentRegistry::Register<KTweenHeight>("KTweenHeight");
  ComponentRegistry::Register<KTweenSize>("KTweenSize");
  ComponentRegistry::Register<KTweenPosition>("KTweenPosition");
  ComponentRegistry::Register<KTweenRotation>("KTweenRotation");
  ComponentRegistry::Register<KTweenScale>("KTweenScale");
  ComponentRegistry::Register<KTweenTransform>("KTweenTransform");
  ComponentRegistry::Register<KTweenTransformCamera>("KTweenTransformCamera");
  ComponentRegistry::Register<KGradient>("KGradient");
  ComponentRegistry::Register<KLocalize>("KLocalize");
  ComponentRegistry::Register<InterfaceScript>("InterfaceScript");
  ComponentRegistry::Register<GamePanel>("GamePanel");
  ComponentRegistry::Register<BossBar>("BossBar");
  ComponentRegistry::Register<Map>("Map");
  ComponentRegistry::Register<MapIcon>("MapIcon");
  ComponentRegistry::Register<Minimap>("Minimap");
  ComponentRegistry::Register<MinimapIcon>("MinimapIcon");
  ComponentRegistry::Register<SettingsPanel>("SettingsPanel");
  ComponentRegistry::Register<OptionsPanel>("OptionsPanel");
  ComponentRegistry::Register<OverlayPanel>("OverlayPanel");
}

}  // namespace gorvak
