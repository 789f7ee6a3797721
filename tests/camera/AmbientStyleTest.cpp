/*
 * Applies ambient styles from a small hand-written table and checks what each leaves in the render
 * settings, on the sun and on the sky dome. SetUp puts the table behind the camera sets, then
 * makes the dome and the sun that a style writes to. A style is applied step by step, with no way
 * back: when a value is of the wrong kind or the sun is missing, it throws and the steps already
 * done stay. Several tests rely on that order, and on a later style overwriting all that an
 * earlier one set.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "camera/SkyTextures.h"
#include "data/DataError.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak::test {
namespace {

// Bright and Dark are complete styles with different values throughout, so a value left over from
// the other one shows. The last three each try one special case: colours given as floats, a sky
// name without a texture, and a sun intensity written as 1 where the others have a decimal point.
constexpr const char* kStyles =
    "AmbientStyle_Begin\n"
    "Bright [#ALC:[100,110,120],#SBT:Day,#SLC:[255,250,230],#SLI:1.0,#HSS:0.6,#FC:[170,190,210],"
    "#FSD:50.0,#FED:500.0,#FD:0.002]\n"
    "Dark [#ALC:[20,30,40],#SBT:Night,#SLC:[150,170,220],#SLI:0.2,#HSS:0.3,#FC:[20,25,45],"
    "#FSD:30.0,#FED:300.0,#FD:0.004]\n"
    "FloatColours [#ALC:[0.5,0.25,0.0],#SBT:Dusk,#SLC:[1.0,1.0,1.0],#SLI:0.5,#HSS:0.5,#FC:[0.0,0.0,0.0],"
    "#FSD:1.0,#FED:2.0,#FD:0.5]\n"
    "NoSky [#ALC:[1,2,3],#SBT:Nowhere,#SLC:[4,5,6],#SLI:0.1,#HSS:0.1,#FC:[7,8,9],#FSD:1.0,#FED:2.0,#FD:0.1]\n"
    "IntegerIntensity [#ALC:[9,9,9],#SBT:Day,#SLC:[4,5,6],#SLI:1,#HSS:0.1,#FC:[7,8,9],#FSD:1.0,#FED:2.0,#FD:0.1]\n"
    "AmbientStyle_End\n";

class AmbientStyleTest : public CameraFixture {
 protected:
  // Start is called directly in place of the base SetUp, because the styles must be in the text
  // when the data is loaded. The dome and the sun come after it, since they need the engine's
  // world.
  void SetUp() override {
    Start(std::string(kCameraSets) + kStyles);
    dome_ = world().Instantiate(*ResourceStore::LoadTemplate("Prefabs/World/Skybox_Prefab"));
    GameObject* sunObject = world().CreateObject("SunLight");
    sun_ = sunObject->AddComponent<Light>();
  }

  MeshRenderer& dome() { return *dome_->GetComponent<MeshRenderer>(); }

  // Both belong to the world, so neither may be used once its object has been destroyed.
  GameObject* dome_ = nullptr;
  Light* sun_ = nullptr;
};

// Whole-number colours count in 255ths. The sky name is put into a path, so Day becomes
// Textures/World/SkyboxDay_Texture, and loading that path again must give the very same texture.
// The shadow bias of 0.15 has no key in the table.
TEST_F(AmbientStyleTest, AStyleSetsAmbientLightSunSkyAndFog) {
  AmbientManager::Get().SetAmbientStyle("Bright");
  EXPECT_EQ(AmbientManager::Get().ambientStyleString, "Bright");
  EXPECT_EQ(RenderSettings::ambientLight, ColorFrom8Bit(100, 110, 120));
  EXPECT_EQ(sun_->color, ColorFrom8Bit(255, 250, 230));
  EXPECT_FLOAT_EQ(sun_->intensity, 1.0f);
  EXPECT_FLOAT_EQ(sun_->shadowStrength, 0.6f);
  EXPECT_FLOAT_EQ(sun_->shadowBias, 0.15f);
  EXPECT_EQ(RenderSettings::fogColor, ColorFrom8Bit(170, 190, 210));
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 50.0f);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 500.0f);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.002f);
  ASSERT_NE(AmbientManager::Get().skyboxTexture, nullptr);
  EXPECT_EQ(AmbientManager::Get().skyboxTexture, SkyTextures::Load("Textures/World/SkyboxDay_Texture"));
  EXPECT_EQ(dome().sharedMaterial()->mainTexture, AmbientManager::Get().skyboxTexture);
}

// Fog is switched on first, so that the false afterwards must come from the style. A distance of
// 1000 lies well past the fog end of 300 in Dark, where drawn fog would hide everything.
TEST_F(AmbientStyleTest, FogValuesAreKeptButNeverDrawn) {
  RenderSettings::fog = true;
  AmbientManager::Get().SetAmbientStyle("Dark");
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_FLOAT_EQ(RenderSettings::FogVisibility(1000.0f), 1.0f);
}

// The values after the first Bright are kept and compared with those after a second one, again
// reached by way of Dark. Anything that added up or was left standing would differ the second
// time.
TEST_F(AmbientStyleTest, AStyleAfterAnotherLeavesExactlyItsOwnValues) {
  AmbientManager::Get().SetAmbientStyle("Dark");
  AmbientManager::Get().SetAmbientStyle("Bright");
  const Color ambient = RenderSettings::ambientLight;
  const Color sunColour = sun_->color;
  const TexturePtr sky = dome().sharedMaterial()->mainTexture;
  AmbientManager::Get().SetAmbientStyle("Dark");
  AmbientManager::Get().SetAmbientStyle("Bright");
  EXPECT_EQ(RenderSettings::ambientLight, ambient);
  EXPECT_EQ(sun_->color, sunColour);
  EXPECT_EQ(dome().sharedMaterial()->mainTexture, sky);
  EXPECT_FLOAT_EQ(sun_->intensity, 1.0f);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.002f);
}

// The parts are scaled to 255 and rounded: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so 64.
TEST_F(AmbientStyleTest, FloatColoursAreTakenAsTheyAreAtEightBits) {
  AmbientManager::Get().SetAmbientStyle("FloatColours");
  EXPECT_EQ(RenderSettings::ambientLight, ColorFrom8Bit(128, 64, 0));
}

TEST_F(AmbientStyleTest, ASkyThatIsNoTextureLeavesTheDomeBare) {
  AmbientManager::Get().SetAmbientStyle("NoSky");
  EXPECT_EQ(AmbientManager::Get().skyboxTexture, nullptr);
  EXPECT_EQ(dome().sharedMaterial()->mainTexture, nullptr);
  EXPECT_EQ(sun_->color, ColorFrom8Bit(4, 5, 6)) << "the rest of the style still applies";
}

// A style must write to the material of the dome in the world and not to the one in the loaded
// template, or every dome made later would start with the sky of the last style.
TEST_F(AmbientStyleTest, TheDomeTemplateKeepsItsOwnMaterial) {
  AmbientManager::Get().SetAmbientStyle("Dark");
  const GameObject* source = ResourceStore::LoadTemplate("Prefabs/World/Skybox_Prefab");
  // The template keeps the day sky it is made with.
  EXPECT_EQ(source->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture,
            SkyTextures::Load("Textures/World/SkyboxDay_Texture"));
  EXPECT_NE(source->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, AmbientManager::Get().skyboxTexture);
}

TEST_F(AmbientStyleTest, AnUnknownStyleIsADataError) {
  EXPECT_THROW(AmbientManager::Get().SetAmbientStyle("Level9"), DataError);
}

// The value 1 is read as an integer where a float is wanted, which throws. Ambient light and sun
// colour come before it in the order of steps, so they already hold the new values.
TEST_F(AmbientStyleTest, AWrongKindStopsTheStylePartWay) {
  AmbientManager::Get().SetAmbientStyle("Bright");
  EXPECT_THROW(AmbientManager::Get().SetAmbientStyle("IntegerIntensity"), DataError);
  EXPECT_EQ(RenderSettings::ambientLight, ColorFrom8Bit(9, 9, 9)) << "steps before the fault stay applied";
  EXPECT_EQ(sun_->color, ColorFrom8Bit(4, 5, 6));
  EXPECT_FLOAT_EQ(sun_->intensity, 1.0f) << "the faulty step and those after it are not applied";
}

// The sun object is destroyed at once, not at the end of the frame, so the style finds none. sun_
// is dangling from here on, which is why the checks look at the ambient light and the dome alone.
TEST_F(AmbientStyleTest, AMissingSunStopsTheStyleAfterTheSky) {
  world().DestroyImmediate(&sun_->gameObject());
  EXPECT_THROW(AmbientManager::Get().SetAmbientStyle("Dark"), std::runtime_error);
  EXPECT_EQ(RenderSettings::ambientLight, ColorFrom8Bit(20, 30, 40));
  EXPECT_NE(dome().sharedMaterial()->mainTexture, nullptr);
}

}  // namespace
}  // namespace gorvak::test
