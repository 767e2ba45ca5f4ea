/*
 * A command-line tool that refills configuration lists from spreadsheet tabs, or opens those tabs
 * in the browser. For an import, each file is read as JSON, matched to a row type, synced through
 * ReadGoogleSheets, checked by parsing it again, and only then written back over itself. Failures
 * travel as ImportError, with the path added on the way, up to ReportFailure in main.
 */
#include <CLI/CLI.hpp>

#include "apps/launcher.h"
#include "engine/storage/files.h"
#include "read_google_sheets.h"

namespace game {
namespace {

using namespace engine;

/// Refuses a list that the game would refuse to load.
template <class Row>
void ExpectReadBack(const std::string& text) {
    if (text.size() > MAX_FILE_BYTES) {
        throw ImportError(Format("the list would take {0} bytes, more than the {1} bytes that the game reads",
                                 text.size(), MAX_FILE_BYTES));
    }
    if (const Result<ConfigList<Row>> readBack = ParseRecord<ConfigList<Row>>(text); !readBack)
        throw ImportError("the game could not read the list back: " + readBack.Error());
}

template <class Row>
bool TrySync(const ReadGoogleSheets& sheets, const Json& stored, const std::string& path) {
    // False means only that the file holds another kind of list, so that SyncFile can try the next
    // row type. Real failures throw instead.
    if (!stored.Find(Row::LIST)) return false;
    ConfigList<Row> list;
    // The list starts from what the file holds, since the sheet and grid ids that name its tab are
    // stored there.
    FromJson(stored, list);
    std::string text;
    try {
        sheets.Sync(list);
        text = ToJson(list).Indented() + '\n';
        // Must come before WriteFile: a list that fails here leaves the file on disk as it was.
        ExpectReadBack<Row>(text);
    } catch (const ImportError& error) {
        throw ImportError(Format("{0}: {1}", path, error.what()));
    }
    if (const Status written = WriteFile(path, text); !written) throw ImportError(written.Error());
    return true;
}

Json ReadList(const std::string& path) {
    const Result<std::string> text = ReadFile(path);
    // A failed read is carried on as a failed parse, so that one check below reports both with the
    // path.
    const Result<Json> stored = text ? Json::Parse(*text) : Failure{text.Error()};
    if (!stored) throw ImportError(Format("{0}: {1}", path, stored.Error()));
    return *stored;
}

void OpenTab(const std::string& editAddress, const std::string& path) {
    // Any row type would do here, as only the two ids are used and the rows are ignored.
    ConfigList<TranslateConfig> anyList;
    FromJson(ReadList(path), anyList);
    ReadGoogleSheets::OpenUrl(editAddress, anyList.SheetId, anyList.GridId);
}

/// The file tells which list it holds by the name of its rows.
template <class... Rows>
void SyncFile(const ReadGoogleSheets& sheets, const std::string& path) {
    const Json stored = ReadList(path);
    // The fold tries the row types in the order given and stops at the first that returns true, so
    // at most one of them writes the file.
    if (!(TrySync<Rows>(sheets, stored, path) || ...)) throw ImportError(path + ": not a configuration list");
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    using namespace game;
    CLI::App app("Fills configuration lists from the spreadsheet tabs that they name.", "import-sheets");
    std::string address;
    std::vector<std::string> paths;
    app.add_option("--address", address, "Of a tab's CSV export, with {0} for the document and {1} for the tab")
        ->required();
    bool open = false;
    app.add_flag("--open", open,
                 "Import nothing: the address is that of a tab's edit page, to be shown in the browser");
    app.add_option("lists", paths, "Files of assets/data/config")->required();
    CLI11_PARSE(app, argc, argv);

    return ReportFailure(app.get_name(), [&] {
        // Files are handled one by one, and an exception ends the loop: if the third fails, the
        // first two have been written already.
        for (const std::string& path : paths) {
            if (open) {
                OpenTab(address, path);
                continue;
            }
            SyncFile<TranslateConfig, ItemConfig, ToolConfig, DialogueConfig, NoteConfig, TutorialConfig>(
                ReadGoogleSheets(address), path);
        }
    });
}
