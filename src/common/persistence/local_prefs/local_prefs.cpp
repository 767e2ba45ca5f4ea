#include "common/persistence/local_prefs/local_prefs.h"

#include <limits>

#include "common/core/extensions/string_extensions.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/files/stored_file.h"
#include "common/persistence/local_prefs/rijndael.h"
#include "engine/application.h"
#include "engine/storage/files.h"

namespace game {
namespace {

PerRun<std::optional<LocalPrefs>> store;

/// Saves after every other component's quit hook, any of which may still write the plain variant.
class SaveOnQuit : public Component {
public:
    SaveOnQuit() { SetExecutionOrder(std::numeric_limits<int>::max()); }

private:
    void OnQuit() override {
        LocalPrefs& prefs = LocalPrefs::Data();
        // As the game wrote it while it ran, in case the save on quit fails.
        prefs.SaveWaiting();
        prefs.Save(prefs.CurrentFile());
    }
};

bool Succeeded(const Status& status) {
    if (!status) Log::Error("[LocalPrefs] {0}", status.Error());
    return static_cast<bool>(status);
}

}  // namespace

/// The two names under which one store may lie on disk.
struct LocalPrefs::Variants {
    explicit Variants(std::string_view fileName)
        : stem(ReplaceAll(fileName, LocalPrefs::ENCRYPTION_SYMBOL, "")),
          plain(PathWith(""), false, ReadsWhole),
          encrypted(PathWith(LocalPrefs::ENCRYPTION_SYMBOL), false, ReadsWhole) {}

    static bool ReadsWhole(const StoredFile& file) { return LocalPrefs::ReadWholeStore(file).has_value(); }

    std::string PathWith(std::string_view symbol) const {
        return (LocalPrefs::FilesPath() + stem).append(symbol).append(LocalPrefs::filesExtension);
    }

    /// Whichever variant is on disk, as it was before the latest save.
    StoredFile Previous() const { return plain.Previous(); }
    /// Where a save of either form goes: under its own name, unless the other name is a link, which the player may
    /// have made into a synced folder. Then the save goes on being written where the link points, and the link
    /// stays; either name reads either form.
    const StoredFile& WrittenAs(bool encrypt) const {
        const StoredFile& own = encrypt ? encrypted : plain;
        const StoredFile& other = encrypt ? plain : encrypted;
        return other.IsLink() && !own.IsLink() ? other : own;
    }
    /// Waits for the writes of either name that the end of a frame left.
    void FinishWriting() const {
        plain.FinishWriting();
        encrypted.FinishWriting();
    }
    /// The name that a save under the other one makes stale, and deletes.
    const StoredFile& OtherThan(const StoredFile& written) const { return &written == &plain ? encrypted : plain; }
    /// The variant on disk, the plain one where both are.
    const StoredFile& Current() const { return plain.Exists() ? plain : encrypted; }
    /// The same, as a file that never reads whole, so that no save keeps it as the save before.
    StoredFile CurrentKeptByNone() const {
        return StoredFile(PathWith(plain.Exists() ? std::string_view() : LocalPrefs::ENCRYPTION_SYMBOL), false,
                          [](const StoredFile&) { return false; });
    }

    std::string stem;
    StoredFile plain;
    StoredFile encrypted;
};

LocalPrefs& LocalPrefs::Data() {
    if (!*store) {
        LocalPrefs& prefs = store->emplace();
        prefs.Load(defaultFileName, false);
        if (prefs.content.autoSaveOnQuit) {
            GameObject& keeper = GameObject::Create("LocalPrefs");
            keeper.KeepAcrossScenes();
            keeper.AddComponent<SaveOnQuit>();
        }
    }
    return **store;
}

std::string LocalPrefs::FilesPath() {
    return DataFolder() + '/';
}

void LocalPrefs::Load(std::string_view fileName, bool encrypt) {
    const Variants files(fileName);
    files.FinishWriting();
    const bool hasPlain = files.plain.Exists();
    const bool hasEncrypted = files.encrypted.Exists();
    currentFile = files.stem;
    loadedStoredData = false;
    restoredPrevious = false;
    restoredMissingFile = false;
    readInPart = false;
    modelDamagedOnDisk = false;
    pairedModels.clear();
    previousContent.reset();
    if (!hasPlain && !hasEncrypted) {
        ClearAll();
        RestoreInPlaceOfMissingFile(files);
        Save(files.stem, encrypt);
        return;
    }

    const auto reportError = [&](const StoredFile& damaged) {
        SetAside(damaged);
        onLoadError.Raise(files.encrypted.Name(), files.plain.Location());
    };
    bool plainLoaded = hasPlain && LoadPlainVariant(files.plain, encrypt);
    if (hasPlain && !plainLoaded) reportError(files.plain);
    // A plain variant that reads only in part must not cost an encrypted one that may be whole.
    if (plainLoaded && hasEncrypted && IsIncomplete()) {
        if (std::optional<Content> whole = ReadWholeStore(files.encrypted)) {
            SetAside(files.plain);
            content = std::move(*whole);
            plainLoaded = false;
        } else {
            SetAside(files.encrypted);
        }
    }
    loadedStoredData = plainLoaded;
    if (files.encrypted.Exists()) {
        if (plainLoaded && !encrypt) {
            Succeeded(files.encrypted.Delete());
        } else if (LoadEncryptedVariant(files.encrypted)) {
            loadedStoredData = true;
        } else {
            reportError(files.encrypted);
        }
    }
    const StoredFile& loaded = plainLoaded || !hasEncrypted ? files.plain : files.encrypted;
    if (loadedStoredData && !IsIncomplete()) {
        // Before a save replaces it: a model damaged inside this file may yet be whole in it.
        previousContent = ReadWholeStore(files.Previous());
        if (RestoreLostEntries()) Save(files.stem, encrypt);
        return;
    }
    if (FallBackToPrevious(files, loadedStoredData ? &loaded : nullptr)) {
        Save(files.stem, encrypt);
    } else if (loadedStoredData) {
        KeepWhatPairs(loaded);
    }
}

bool LocalPrefs::IsIncomplete(Content& stored) {
    return std::ranges::any_of(AllTablesOf(stored), [](const IPrefs* table) { return table->ListsDisagreed(); });
}

bool LocalPrefs::IsIncomplete() {
    return IsIncomplete(content);
}

std::optional<LocalPrefs::Content> LocalPrefs::ReadWholeStore(const StoredFile& file) {
    if (!file.Exists()) return std::nullopt;
    const auto parse = [](const Result<std::string>& text) -> std::optional<Content> {
        if (!text) return std::nullopt;
        Result<Content> stored = ParseWholeRecord<Content>(*text);
        if (!stored || IsIncomplete(*stored)) return std::nullopt;
        return std::move(*stored);
    };
    if (std::optional<Content> plain = parse(file.ReadText())) return plain;
    const Result<std::string> bytes = file.ReadBytes();
    return bytes ? parse(Rijndael::FromSettings().Decrypt(*bytes)) : std::nullopt;
}

bool LocalPrefs::FallBackToPrevious(const Variants& files, const StoredFile* incomplete) {
    const StoredFile previous = files.Previous();
    if (!previous.Exists()) return false;
    std::optional<Content> before = ReadWholeStore(previous);
    if (!before) {
        Log::Error("[LocalPrefs] The save before, {0}, cannot be read either", previous.Location());
        return false;
    }
    // A file that read in part is damaged all the same, and must not be left where the next start would read it.
    if (incomplete) {
        SetAside(*incomplete);
        if (unsafeToSave) return false;
    }
    Log::Warning("[LocalPrefs] The save before, {0}, came back", previous.Location());
    content = std::move(*before);
    loadedStoredData = true;
    restoredPrevious = true;
    return true;
}

void LocalPrefs::RestoreInPlaceOfMissingFile(const Variants& files) {
    // Left so by a start that was killed while it put the save before in place of a damaged store, or by a disk too
    // full to take it.
    const StoredFile previous = files.Previous();
    if (!previous.Exists()) return;
    std::optional<Content> before = ReadWholeStore(previous);
    if (!before) {
        Log::Error("[LocalPrefs] The save before, {0}, cannot be read, and the store beside it is missing",
                   previous.Location());
        SetAside(previous);
        return;
    }
    Log::Warning("[LocalPrefs] {0} is missing; the save before, {1}, came back", files.plain.Location(),
                 previous.Location());
    content = std::move(*before);
    loadedStoredData = true;
    restoredPrevious = true;
    restoredMissingFile = true;
}

bool LocalPrefs::RestoreLostEntries() {
    Prefs<std::string>& texts = Table<std::string>();
    const auto isEmpty = [](const std::string& text) { return text.empty(); };
    // A store without models is a new business, or one that was reset.
    if (!previousContent || std::ranges::all_of(texts.AllValues(), isEmpty)) return false;
    const Prefs<std::string>& before = std::get<Prefs<std::string>>(previousContent->tables);
    bool restored = false;
    for (const std::string& key : before.AllKeys()) {
        const std::string& held = *before.Find(key);
        const std::string* text = texts.Find(key);
        if (held.empty() || (text && !text->empty())) continue;
        ReportDamagedEntry(key, text ? "it is empty" : "it is missing", true);
        texts.SetPref(key, held);
        restored = true;
    }
    return restored;
}

std::optional<std::string> LocalPrefs::PreviousEntry(std::string_view key) {
    if (!previousContent) return std::nullopt;
    const std::string* text = std::get<Prefs<std::string>>(previousContent->tables).Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

void LocalPrefs::KeepWhatPairs(const StoredFile& loaded) {
    Log::Error("[LocalPrefs] {0} holds keys without values, or values without keys", loaded.Location());
    for (IPrefs* table : AllTables()) {
        for (const std::string& key : table->KeysWithoutValues()) AddUnique(damagedEntries, key);
    }
    readInPart = true;
    const Prefs<std::string>& texts = Table<std::string>();
    for (const std::string& key : texts.AllKeys()) {
        if (!texts.Find(key)->empty()) pairedModels.push_back(key);
    }
    if (MiniGameStorage::UseStorage()) return;
    const std::string copy = engine::DamagedFilePath(loaded.Location());
    if (const Status kept = engine::CopyFileWhole(loaded.Location(), copy); !kept) {
        Log::Error("[LocalPrefs] {0}", kept.Error());
    } else {
        Log::Error("[LocalPrefs] A copy of {0} as it was read is kept as {1}", loaded.Location(), copy);
        copyKeptAside = copy;
    }
}

bool LocalPrefs::KeptNoModel() const {
    return readInPart && std::ranges::all_of(pairedModels, [this](const std::string& key) {
               return std::ranges::find(damagedEntries, key) != damagedEntries.end();
           });
}

void LocalPrefs::SetAside(const StoredFile& file) {
    const Result<std::string> aside = file.MoveAside();
    if (aside) {
        Log::Error("[LocalPrefs] {0} could not be read and was kept as {1}", file.Location(), *aside);
        keptAside.push_back(*aside);
    } else {
        Log::Error("[LocalPrefs] {0} could not be read, nor moved aside: {1}", file.Location(), aside.Error());
        unsafeToSave = Failure{Format("{0} could not be read, and a save would replace it", file.Location())};
    }
}

void LocalPrefs::ReportDamagedEntry(std::string_view key, std::string_view reason, bool restored) {
    Log::Error(restored ? "[LocalPrefs] The saved {0} could not be read and came back as the save before held it: {1}"
                        : "[LocalPrefs] The saved {0} could not be read and starts afresh: {1}",
               key, reason);
    const bool first = damagedEntries.empty() && restoredEntries.empty();
    modelDamagedOnDisk = true;
    ++damageReports;
    AddUnique(restored ? restoredEntries : damagedEntries, std::string(key));
    if (!first || MiniGameStorage::UseStorage()) return;
    const std::string path = Variants(currentFile).plain.Location();
    const std::string copy = engine::DamagedFilePath(path);
    if (const Status kept = engine::WriteFile(copy, ToJson(content).Compact()); !kept) {
        Log::Error("[LocalPrefs] {0}", kept.Error());
    } else {
        Log::Error("[LocalPrefs] A copy of {0} as it was read is kept as {1}", path, copy);
    }
}

bool LocalPrefs::LoadPlainVariant(const StoredFile& file, bool encrypt) {
    content.enableEncryption = false;
    if (OverwriteFromText(file.ReadText())) {
        if (encrypt) {
            content.enableEncryption = true;
            Save(currentFile, true);
        }
        return true;
    }
    if (!OverwriteFromCipher(file.ReadBytes())) return false;
    onLoadFinish.Raise();
    return true;
}

bool LocalPrefs::LoadEncryptedVariant(const StoredFile& file) {
    content.enableEncryption = true;
    return OverwriteFromCipher(file.ReadBytes()) || OverwriteFromText(file.ReadText());
}

bool LocalPrefs::OverwriteFromText(const Result<std::string>& text) {
    if (!text) return false;
    Result<Content> stored = ParseWholeRecord<Content>(*text);
    if (stored) content = std::move(*stored);
    return static_cast<bool>(stored);
}

bool LocalPrefs::OverwriteFromCipher(const Result<std::string>& bytes) {
    return bytes && OverwriteFromText(Rijndael::FromSettings().Decrypt(*bytes));
}

void LocalPrefs::SaveAtEndOfFrame(std::string_view fileName, bool encrypt) {
    LocalPrefs& prefs = Data();
    if (!engine::Application::Exists()) {
        prefs.Save(fileName, encrypt);
        return;
    }
    const bool asked = prefs.waitingSave.has_value();
    prefs.waitingSave = WaitingSave{std::string(fileName), encrypt};
    if (!asked) {
        engine::Application::AtEndOfFrame([] {
            LocalPrefs& prefs = Data();
            if (const std::optional<WaitingSave> waiting = std::exchange(prefs.waitingSave, std::nullopt)) {
                prefs.SaveInBackground(waiting->fileName, waiting->encrypt);
            }
        });
    }
}

void LocalPrefs::SaveWaiting() {
    if (const std::optional<WaitingSave> waiting = std::exchange(waitingSave, std::nullopt)) {
        Save(waiting->fileName, waiting->encrypt);
    }
}

bool LocalPrefs::Save(std::string_view fileName, bool encrypt) {
    const Variants files(fileName);
    files.FinishWriting();
    // This save writes all that one put off would.
    if (waitingSave && Variants(waitingSave->fileName).stem == files.stem) waitingSave.reset();
    const int reports = damageReports;
    const Status written = unsafeToSave
                               ? Status(*unsafeToSave)
                               : WriteKeepingPrevious(files, ToJson(content).Compact(), encrypt, !modelDamagedOnDisk);
    Saved(written, files.OtherThan(files.WrittenAs(encrypt)), reports);
    return static_cast<bool>(lastSave);
}

void LocalPrefs::SaveInBackground(std::string_view fileName, bool encrypt) {
    // Where there is no file system, or no engine's writer, or a damaged file stays where the save would go.
    if (MiniGameStorage::UseStorage() || !engine::FileWriter::Exists() || unsafeToSave) {
        Save(fileName, encrypt);
        return;
    }
    const Variants files(fileName);
    const int reports = damageReports;
    Result<std::string> stored = InForm(ToJson(content).Compact(), encrypt);
    const StoredFile& written = files.WrittenAs(encrypt);
    const StoredFile stale = files.OtherThan(written);
    if (!stored) {
        Saved(Failure{stored.Error()}, stale, reports);
        return;
    }
    const StoredFile current = modelDamagedOnDisk ? files.CurrentKeptByNone() : files.Current();
    written.WriteKeepingInBackground(std::move(*stored), current, files.Previous(),
                                     [stale, reports](const Status& status) {
                                         // The run that asked for it may have ended.
                                         if (*store) (*store)->Saved(status, stale, reports);
                                     });
}

void LocalPrefs::Saved(Status written, const StoredFile& stale, int damageReportsBefore) {
    const bool wasSaving = static_cast<bool>(lastSave);
    lastSave = std::move(written);
    // What is on disk now holds every model as it stood, unless one was found damaged since.
    if (lastSave && damageReports == damageReportsBefore) modelDamagedOnDisk = false;
    // The other variant goes only once this one is safely written.
    if (lastSave) lastSave = stale.Delete();
    // Every change saves, so a lasting fault is logged when it begins and when it ends.
    if (!lastSave && wasSaving) Log::Error("[LocalPrefs] Saving fails: {0}", lastSave.Error());
    if (lastSave && !wasSaving) Log::Info("[LocalPrefs] Saving works again");
    if (lastSave) onSaveFinish.Raise();
}

Result<std::string> LocalPrefs::InForm(std::string json, bool encrypt) {
    if (!encrypt) return json;
    std::optional<std::string> cipher = Rijndael::FromSettings().Encrypt(json);
    if (!cipher) return Failure{"the encryption failed"};
    return std::move(*cipher);
}

Status LocalPrefs::WriteKeepingPrevious(const Variants& files, std::string_view json, bool encrypt, bool keepsCurrent) {
    // The save before is replaced only once the new one is safely written, and only by a store that reads whole.
    const StoredFile current = keepsCurrent ? files.Current() : files.CurrentKeptByNone();
    const Result<std::string> stored = InForm(std::string(json), encrypt);
    if (!stored) return Failure{stored.Error()};
    return files.WrittenAs(encrypt).WriteKeeping(*stored, encrypt, current, files.Previous());
}

Status LocalPrefs::DeleteFile(std::string_view fileName) {
    const Variants files(fileName);
    files.FinishWriting();
    const Status status = files.plain.Delete();
    return status && MiniGameStorage::UseStorage() ? files.encrypted.Delete() : status;
}

std::array<IPrefs*, LocalPrefs::TABLE_COUNT> LocalPrefs::AllTablesOf(Content& stored) {
    return std::apply([](auto&... table) { return std::array<IPrefs*, TABLE_COUNT>{&table...}; }, stored.tables);
}

std::array<IPrefs*, LocalPrefs::TABLE_COUNT> LocalPrefs::AllTables() {
    return AllTablesOf(content);
}

bool LocalPrefs::HasKey(std::string_view key) {
    return std::ranges::any_of(AllTables(), [key](const IPrefs* table) { return table->ContainsKey(key); });
}

bool LocalPrefs::RemoveKey(std::string_view key) {
    bool removed = false;
    for (IPrefs* table : AllTables()) removed |= table->RemoveKey(key);
    return removed;
}

std::string LocalPrefs::ChangeKey(const std::string& oldKey, const std::string& newKey) {
    for (IPrefs* table : AllTables()) table->ChangeKey(oldKey, newKey);
    return newKey;
}

void LocalPrefs::ClearAll() {
    for (IPrefs* table : AllTables()) table->ClearAll();
}

}  // namespace game
