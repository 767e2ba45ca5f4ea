/*
 * Turns file operations into operations on key-value entries. Text is stored as it is and bytes as
 * Base64 text, so a file must be read in the way it was written. The operations do not look at the
 * `UseStorage` switch; the caller has to ask it first.
 */
#include "common/persistence/files/mini_game_storage.h"

#include "common/core/prelude.h"
#include "engine/storage/base64.h"
#include "engine/storage/key_value_store.h"

namespace game {
namespace {

PerRun<bool> useStorage;

std::string EntryKey(std::string_view fileName) {
    // The file name "a.t" becomes the key "MINIGAME_STORAGE::YS50".
    return std::string(MiniGameStorage::StorageKeyPrefix) + EncodeBase64(fileName);
}

}  // namespace

bool MiniGameStorage::UseStorage() {
    return *useStorage;
}

void MiniGameStorage::SetUseStorage(bool use) {
    *useStorage = use;
}

bool MiniGameStorage::HasFile(std::string_view fileName) {
    return KeyValueStore::HasKey(EntryKey(fileName));
}

std::string MiniGameStorage::ReadText(std::string_view fileName) {
    return KeyValueStore::GetString(EntryKey(fileName));
}

std::string MiniGameStorage::ReadBytes(std::string_view fileName) {
    // Content that does not decode is logged and gives the same empty result as a file never
    // written.
    const Result<std::string> bytes = DecodeBase64(ReadText(fileName));
    if (bytes) return *bytes;
    Log::Error("[ZediMiniGameStorage] Failed to decode bytes for {0}: {1}", fileName, bytes.Error());
    return {};
}

Status MiniGameStorage::WriteText(std::string_view fileName, std::string_view content) {
    return KeyValueStore::SetString(EntryKey(fileName), std::string(content));
}

Status MiniGameStorage::WriteBytes(std::string_view fileName, std::string_view bytes) {
    return WriteText(fileName, EncodeBase64(bytes));
}

Status MiniGameStorage::DeleteFile(std::string_view fileName) {
    return KeyValueStore::DeleteKey(EntryKey(fileName));
}

}  // namespace game
