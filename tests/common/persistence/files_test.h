#pragma once

#include <filesystem>

#include "common/core/prelude.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"
#include "support/interface_test.h"

namespace game {

/// A test that looks at the player's files as text, once the writes that the frames left are done.
class FilesTest : public InterfaceTest {
protected:
    static void Put(std::string_view name, std::string_view content) {
        FileWriter::FinishAll();
        ASSERT_TRUE(WriteFile(DataPath(name), content));
    }
    static bool Exists(std::string_view name) {
        FileWriter::FinishAll();
        return FileExists(DataPath(name));
    }
    static std::string Content(std::string_view name) {
        FileWriter::FinishAll();
        const Result<std::string> content = ReadFile(DataPath(name));
        return content ? *content : "(" + content.Error() + ")";
    }

    /// Moves away, and yields, what the files that were set aside under that name hold.
    static std::vector<std::string> TakeDamaged(std::string_view name) {
        FileWriter::FinishAll();
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (!entry.path().filename().native().starts_with(std::string(name) + ".damaged-")) continue;
            contents.push_back(Content(entry.path().filename().native()));
            std::filesystem::remove(entry.path());
        }
        return contents;
    }

    /// Empty, cut short, not text, not an object, deeply nested, very long and huge.
    static std::vector<std::string> DamagedFiles() {
        std::string longList = R"({"playerPrefs":[)";
        for (int entry = 0; entry < 100'000; ++entry) longList += "{},";
        std::string oversized = "{}";
        oversized.resize(MAX_FILE_BYTES + 1, ' ');
        return {"",    R"({"playerPrefs":[{"key":"Lang)", "\xff\xfe\x01",    "null",
                "[1]", std::string(500'000, '['),         longList + "{}]}", oversized};
    }

    /// Until the next restart, every write fails: the data folder's place is taken by a file.
    void BreakDisk() {
        Put("blocked", "");
        SetDataFolder(DataPath("blocked"));
    }
};

}  // namespace game
