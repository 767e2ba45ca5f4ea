#pragma once

#include <array>
#include <tuple>

#include <glm/vec4.hpp>

#include "common/core/prelude.h"
#include "common/persistence/local_prefs/prefs.h"

namespace game {

class StoredFile;

using Vec4 = glm::vec4;

/// The player data of the vending simulation: seven typed tables in one file, which lies on disk either as plain JSON
/// or encrypted under a variant name, never both. Changes stay in memory until `Save`, or until the game quits.
///
/// The typed operations take `bool`, `int`, `float`, `Vec2`, `Vec3`, `Vec4` or `std::string`; no other type compiles.
class LocalPrefs {
public:
    static constexpr std::string_view defaultFileName = "PlayerData";
    static constexpr std::string_view filesExtension = ".xg";
    static constexpr std::string_view ENCRYPTION_SYMBOL = "䕡";

    /// The run's store, loaded on first use and saved when the game quits.
    static LocalPrefs& Data();
    static std::string FilesPath();

    Event<std::string, std::string> onLoadError;  ///< File name, file path.
    Event<> onLoadFinish;                         ///< Encrypted content was recovered from under the plain name.
    Event<> onSaveFinish;

    /// File names come without extension. With neither variant on disk, `Load` writes a fresh, empty file. A variant
    /// that cannot be read, or lacks a member (see `engine::ParseWholeRecord`), is moved aside (see
    /// `MoveDamagedFileAside`), so that no save replaces it, and the save before it is read instead. So is one with a
    /// table whose lists disagree; without a sound save before, what pairs of that one is kept, a copy is kept aside,
    /// and the keys without values count as damaged entries. A model that the store lost comes back from the save
    /// before, and is written at once.
    void Load(std::string_view fileName, bool encrypt);
    /// A failure is logged, and whichever variant was on disk stays there.
    bool Save(std::string_view fileName, bool encrypt);
    bool Save(std::string_view fileName) { return Save(fileName, content.enableEncryption); }
    /// `Save` of the run's store when the frame ends, once however often it is asked for in the frame, so that a
    /// change that touches several models writes the file once. The file is written on the engine's writer, so that
    /// the frame never waits for the disk, and `LastSave` tells how it went when the next frame begins, or once it is
    /// learnt. It is done sooner when the game quits, and at once where no engine runs. A save that is done in the
    /// meantime does it.
    static void SaveAtEndOfFrame(std::string_view fileName, bool encrypt);
    /// Does the save that `SaveAtEndOfFrame` put off, if one waits, at once.
    void SaveWaiting();
    static Status DeleteFile(std::string_view fileName);
    const std::string& CurrentFile() const { return currentFile; }

    /// Where the files that could not be read at all this run were put.
    const std::vector<std::string>& FilesKeptAside() const { return keptAside; }
    /// Whether the latest `Load` read a stored variant, also when the other one was kept aside, or the save before.
    bool LoadedStoredData() const { return loadedStoredData; }
    /// Whether the latest `Load` found the store damaged, and read the save before it, `<plain name>.previous`. Every
    /// save keeps the variant that was on disk under that name, once the new one is written, if it reads whole.
    bool RestoredPrevious() const { return restoredPrevious; }
    /// Whether the latest `Load` found neither variant on disk but a sound save before, and read that.
    bool RestoredMissingFile() const { return restoredMissingFile; }
    /// Whether the latest `Load` kept what paired of a table whose lists disagree. Its keys without values count as
    /// damaged entries.
    bool ReadInPart() const { return readInPart; }
    /// Whether the store read in part, and not one model that paired in it could be read: the business is new.
    bool KeptNoModel() const;
    /// Where a copy of the store that read in part was kept, if one could be.
    const std::string& CopyKeptAside() const { return copyKeptAside; }
    /// Keys whose stored model could not be read and started afresh, in the order they were asked for.
    const std::vector<std::string>& DamagedEntries() const { return damagedEntries; }
    /// Keys whose stored model could not be read and came back as the save before held it.
    const std::vector<std::string>& RestoredEntries() const { return restoredEntries; }
    /// The text under a key in the save before, as it was when the store was loaded.
    std::optional<std::string> PreviousEntry(std::string_view key);
    /// Logs that the text under a key is no model, and keeps a copy of the store beside it the first time, before a
    /// save replaces the text. `restored` tells that the save before had it.
    void ReportDamagedEntry(std::string_view key, std::string_view reason, bool restored = false);
    /// Why the latest save failed; true when it succeeded. Every `Save` first waits for the writes that the end of a
    /// frame left, so that none overtakes it.
    const Status& LastSave() const { return lastSave; }
    template <class T>
    Prefs<T>& Table() {
        return std::get<Prefs<T>>(content.tables);
    }
    /// Reading a missing key stores the default under it.
    template <class T>
    T Get(std::string_view key, T defaultValue = {}) {
        return Table<T>().GetPref(key, std::move(defaultValue));
    }
    template <class T>
    T Set(std::string_view key, T value) {
        return Table<T>().SetPref(key, std::move(value));
    }
    std::string GetString(std::string_view key, std::string fallback = {}) { return Get(key, std::move(fallback)); }
    std::string SetString(std::string_view key, std::string value) { return Set(key, std::move(value)); }

    /// Renames the first key that holds the value.
    template <class T>
    std::optional<std::string> ChangeKeyByValue(const T& value, const std::string& newKey) {
        const std::optional<std::string> key = Table<T>().KeyByValue(value);
        return key ? std::optional(Table<T>().ChangeKey(*key, newKey)) : std::nullopt;
    }
    template <class T>
    bool RemoveKeyByValue(const T& value) {
        const std::optional<std::string> key = Table<T>().KeyByValue(value);
        return key && Table<T>().RemoveKey(*key);
    }
    template <class T>
    bool RemoveKeysByValue(const T& value) {
        const std::vector<std::string> keys = Table<T>().KeysByValue(value);
        Table<T>().RemoveKeys(keys);
        return !keys.empty();
    }

    /// These act on every table.
    bool HasKey(std::string_view key);
    bool RemoveKey(std::string_view key);
    std::string ChangeKey(const std::string& oldKey, const std::string& newKey);
    void ClearAll();

private:
    static constexpr std::size_t TABLE_COUNT = 7;

    struct Variants;

    struct Content {
        bool enableEncryption = true;  ///< Of the save on quit.
        bool autoSaveOnQuit = true;
        std::tuple<Prefs<bool>, Prefs<int>, Prefs<float>, Prefs<Vec2>, Prefs<Vec3>, Prefs<Vec4>, Prefs<std::string>>
            tables;

        static void Describe(auto& self, auto member) {
            auto& [bools, ints, floats, vector2, vector3, vector4, strings] = self.tables;
            member("enableEncryption", self.enableEncryption);
            member("autoSaveOnQuit", self.autoSaveOnQuit);
            member("bools", bools);
            member("ints", ints);
            member("floats", floats);
            member("vector2", vector2);
            member("vector3", vector3);
            member("vector4", vector4);
            member("strings", strings);
        }
    };

    static std::array<IPrefs*, TABLE_COUNT> AllTablesOf(Content& stored);
    std::array<IPrefs*, TABLE_COUNT> AllTables();
    static bool IsIncomplete(Content& stored);
    /// A store that reads whole, plain or encrypted.
    static std::optional<Content> ReadWholeStore(const StoredFile& file);
    bool LoadPlainVariant(const StoredFile& file, bool encrypt);
    bool LoadEncryptedVariant(const StoredFile& file);
    bool OverwriteFromText(const Result<std::string>& text);
    bool OverwriteFromCipher(const Result<std::string>& bytes);
    void SetAside(const StoredFile& file);
    bool IsIncomplete();
    /// `incomplete` is the variant that read in part, to be kept aside when the save before is sound.
    bool FallBackToPrevious(const Variants& files, const StoredFile* incomplete);
    void KeepWhatPairs(const StoredFile& loaded);
    void RestoreInPlaceOfMissingFile(const Variants& files);
    /// The end of a frame's save, on the engine's writer.
    void SaveInBackground(std::string_view fileName, bool encrypt);
    /// What a save does once its file is written: the variant that it makes stale goes, and the outcome is kept and
    /// logged. `damageReportsBefore` is `damageReports` when it began.
    void Saved(engine::Status written, const StoredFile& stale, int damageReportsBefore);
    /// Keeps the variant on disk as the save before where `keepsCurrent` and it reads whole.
    static Status WriteKeepingPrevious(const Variants& files, std::string_view json, bool encrypt, bool keepsCurrent);
    /// The content of the file in the form that the save writes.
    static Result<std::string> InForm(std::string json, bool encrypt);
    /// A model that the save before holds, and that a store holding other models lacks or holds empty, was lost: the
    /// game never empties a model but with the whole store. It comes back as the save before held it. Whether any did.
    bool RestoreLostEntries();

    Content content;
    std::string currentFile;
    std::vector<std::string> keptAside;
    bool loadedStoredData = false;
    bool restoredPrevious = false;
    bool restoredMissingFile = false;
    bool readInPart = false;
    /// A model of the file on disk was damaged or lost: until a save replaces it, it must not become the save before.
    bool modelDamagedOnDisk = false;
    int damageReports = 0;  ///< Of models damaged on disk, so that a save begun before one does not clear it.
    std::vector<std::string> pairedModels;  ///< Of the store that read in part, the keys that paired with a model.
    std::string copyKeptAside;
    std::vector<std::string> damagedEntries;
    std::vector<std::string> restoredEntries;
    std::optional<Content> previousContent;  ///< The save before, when the store read whole.
    std::optional<Failure> unsafeToSave;     ///< A damaged file stays where a save would replace it.
    Status lastSave;
    struct WaitingSave {
        std::string fileName;
        bool encrypt = false;
    };
    std::optional<WaitingSave> waitingSave;
};

}  // namespace game
