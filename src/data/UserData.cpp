/*
 * Moves the save-listed entries between the globals dictionary and one text in the persistent
 * store. Saving copies the live data into the globals first and then writes the listed entries
 * out. Loading goes the other way: it parses into a separate dictionary, checks the version and
 * the kinds of the entries, and only then touches the globals and the live data. A stored value
 * that fails a check is logged, kept and then overwritten with the current state.
 */
#include "data/UserData.h"

#include "data/Data.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/TextLoader.h"
#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {

namespace {

// Logs why the stored save is rejected, keeps its text beside the store and
// resets.
void Reject(const std::string& why, const std::string& storedText) {
  Log::Warning(why);
  if (auto kept = PersistentStore::KeepBeside("rejected-save", ".txt", storedText)) {
    Log::Warning("[UserData] The rejected save was kept in " + *kept);
  } else {
    Log::Warning("[UserData] The rejected save could not be kept in a file; it was:\n" + storedText);
  }
  // Must come last: it overwrites the stored value, which by now is in a file or in the log.
  UserData::Reset();
}

}  // namespace

bool UserData::MatchesKind(const DicEntry& globalsEntry, const DicEntry& storedEntry, std::string& why) {
  if (globalsEntry.type != storedEntry.type) {
    why = std::string("is ") + EntryTypeName(storedEntry.type) + " but the globals text gives " +
          EntryTypeName(globalsEntry.type);
    return false;
  }
  if (globalsEntry.type == EntryType::LIST) {
    const DataList& expected = globalsEntry.l();
    // The first element of the globals list stands for all of them.
    EntryType elementKind = expected.empty() ? EntryType::STRING : expected.front()->type;
    for (const DicEntryPtr& element : storedEntry.l()) {
      if (element->type != elementKind) {
        why = std::string("holds a ") + EntryTypeName(element->type) + " element where " +
              EntryTypeName(elementKind) + " elements belong";
        return false;
      }
    }
  } else if (globalsEntry.type == EntryType::DICT) {
    const DataDictionary& stored = storedEntry.d();
    // Walks the globals' keys only, so a key present on just one side is no mismatch.
    for (const auto& [key, value] : globalsEntry.d()) {
      const DicEntry* storedValue = stored.Find(key);
      if (storedValue && !MatchesKind(*value, *storedValue, why)) {
        // Built from the inside out: a mismatch under b inside a reads "item a item b is ...".
        why = "item " + key + " " + why;
        return false;
      }
    }
  }
  return true;
}

void UserData::Save() {
  // Must precede SaveText, which reads the globals and not the live data.
  Data::Get().CopyFromDataToGlobals();
  std::string text = TextLoader::SaveText(Data::Get().GetGlobals());
  Log::Info("[UserData] Saved string:\n" + text);
  PersistentStore::SetString(kStoreKey, text);
}

void UserData::Reset() {
  // Deleting the key and then saving would be two writes of the store; the
  // save alone replaces whatever "Save" held, of either kind.
  Save();
}

void UserData::Load() {
  if (PersistentStore::HoldsInt(kStoreKey)) {
    const std::string number = std::to_string(PersistentStore::GetInt(kStoreKey));
    Reject("[UserData] Loading: the stored Save is the number " + number + ", not a text", number);
    return;
  }
  std::string text = PersistentStore::GetString(kStoreKey);
  // There is no text to keep here, so this resets directly instead of rejecting.
  if (text.empty()) {
    Log::Warning("[UserData] Loading: failed.");
    Reset();
    return;
  }
  Log::Info("[UserData] Loaded: \n" + text);
  // A text that breaks off half way leaves its earlier entries in the target, so the globals must
  // not be the target.
  DataDictionary loaded;
  try {
    TextLoader::LoadText(text, loaded);
  } catch (const DataFormatError& error) {
    Reject("[UserData] Loading: the stored text does not parse (line " + std::to_string(error.line()) +
               ", column " + std::to_string(error.column()) + "): " + error.what(),
           text);
    return;
  }
  const DicEntry* version = loaded.Find("VersionNumber");
  // A version that was read as INT or FLOAT is turned away too, since only a STRING entry is
  // compared below.
  if (!version || version->type != EntryType::STRING) {
    Reject("[UserData] Loading: the stored text has no VersionNumber text. Should be " + Data::Get().versionNumber,
           text);
    return;
  }
  if (version->s() != Data::Get().versionNumber) {
    Reject("[UserData] Loading: Version number did not match. Should be " + Data::Get().versionNumber +
               " but is " + version->s(),
           text);
    return;
  }
  DataDictionary& globals = Data::Get().GetGlobals();
  // Checks every listed entry before the first one is replaced, so a wrong kind is found while the
  // globals are still unchanged. A key missing from the stored text is passed over here and
  // rejected in the next loop.
  for (const std::string& key : Data::Get().saveList) {
    const DicEntry* stored = loaded.Find(key);
    const DicEntry* current = globals.Find(key);
    std::string why;
    if (stored && current && !MatchesKind(*current, *stored, why)) {
      Reject("[UserData] Loading: Property " + key + " " + why, text);
      return;
    }
  }
  for (const std::string& key : Data::Get().saveList) {
    const DicEntryPtr& stored = loaded.FindShared(key);
    if (!stored) {
      Log::Warning("[UserData] Loading: Property " + key + " not found in loaded text");
      Reject("[UserData] Loading: the stored save is reset", text);
      return;
    }
    globals.Set(key, stored);  // the parsed entry object itself
  }
  Data::Get().CopyFromGlobalsToData();
}

}  // namespace gorvak
