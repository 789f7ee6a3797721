/*
 * Looks up the bar's objects once on waking, then in each late update decides whether the bar is
 * visible and sets its fill and name from the current boss. Each looked-up object is tested before
 * use, so a missing one only leaves its part out.
 */
#include "interface/BossBar.h"

#include <algorithm>

#include "characters/Boss.h"
#include "characters/BossReport.h"
#include "interface/KLocalization.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace gorvak {

void BossBar::Awake() {
  bar_ = gameObject().Find(barPath);
  fill_ = gameObject().Find(fillPath);
  if (GameObject* label = gameObject().Find(labelPath)) label_ = label->GetComponent<Text>();
  Show(false);
}

void BossBar::Show(bool visible) {
  // Acts only on a change, so the call in every frame does not switch the object again.
  if (GameObject* bar = bar_.get(); bar && bar->activeSelf() != visible) bar->SetActive(visible);
}

void BossBar::LateUpdate() {
  const Boss* boss = CurrentBoss();
  const bool awake = boss && boss->bossData && boss->bossData->active;
  Show(awake);
  if (!awake) {
    shown_ = 0.0f;
    return;
  }
  const CharacterData& data = *boss->characterData;
  // Health 30 of 120 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero.
  shown_ = data.maxHealth > 0.0f ? std::clamp(data.health / data.maxHealth, 0.0f, 1.0f) : 0.0f;
  if (GameObject* fill = fill_.get()) fill->transform().SetLocalScale(glm::vec3(shown_, 1.0f, 1.0f));
  // The name is looked up once per boss type, not every frame.
  if (Text* label = label_.get(); label && labelType_ != boss->type) {
    labelType_ = boss->type;
    label->text = KLocalization::Get(boss->type + "NameText");
  }
}

const FieldTable<BossBar>& BossBar::Fields() {
  static const FieldTable<BossBar> table = FieldTable<BossBar>()
                                               .Add("barPath", &BossBar::barPath)
                                               .Add("fillPath", &BossBar::fillPath)
                                               .Add("labelPath", &BossBar::labelPath);
  return table;
}

}  // namespace gorvak
