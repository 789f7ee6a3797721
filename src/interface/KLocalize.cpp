/*
 * Puts the localized text or picture for Key on the component's own object. Each lookup passes the
 * object along, which registers it with KLocalization, and SetLanguage then calls LoadKey again.
 */
#include "interface/KLocalize.h"

#include "interface/KLocalization.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureFile.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

void KLocalize::LoadKey() {
  GameObject& self = gameObject();
  // Only the first kind found is filled: Text, then UiImage, then RawImage.
  if (Text* text = self.GetComponent<Text>()) {
    text->text = KLocalization::Get(self, Key);
  } else if (UiImage* image = self.GetComponent<UiImage>()) {
    // The folder is itself a localized text. A language needs a "FilePath" entry for pictures,
    // since a missing key comes back as the key.
    filePath = KLocalization::Get(self, "FilePath");
    image->sprite = SpriteSheet::LoadSprite(filePath + KLocalization::Get(self, Key));
  } else if (RawImage* raw = self.GetComponent<RawImage>()) {
    filePath = KLocalization::Get(self, "FilePath");
    raw->image = LoadTextureFile(filePath + KLocalization::Get(self, Key));
  }
}

const FieldTable<KLocalize>& KLocalize::Fields() {
  static const FieldTable<KLocalize> table = FieldTable<KLocalize>().Add("Key", &KLocalize::Key);
  return table;
}

}  // namespace gorvak
