/*
 * Fills the configuration lists from JSON files and writes the text that a type and an id select
 * into a label. `LoadShippedLists` has to run before a `Configurator` starts, since with empty
 * lists `FindText` gives null and the label keeps what it had. The text passes through
 * `WithPlainPunctuation` on its way to the label.
 */
#include "common/frontend/config/configurator.h"

#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/localization_manager.h"
#include "engine/base/assets.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"
#include "engine/text/text.h"

namespace game {
namespace {

template <class Row>
void LoadShipped(ConfigList<Row>& list) {
    // `LIST` serves twice: in lower case it names the file, so "Items" reads
    // data/config/items.json, and as written it is the key of the rows inside it.
    const std::string asset = Format("data/config/{0}.json", ToLower(Row::LIST));
    const Result<std::string> text = ReadFile(AssetPath(asset));
    // A failed read is carried over into `parsed`, so the one check below covers reading and
    // parsing, and `list` is replaced only when both succeed.
    const Result<ConfigList<Row>> parsed = text ? ParseRecord<ConfigList<Row>>(*text) : Failure{text.Error()};
    if (!parsed) throw StartupError(Format("assets/{0}: {1}", asset, parsed.Error()));
    list = *parsed;
}

template <class Row>
const LanguageColumns* ColumnsOf(const Row* row, LanguageColumns Row::*family) {
    return row ? &(row->*family) : nullptr;
}

std::string WithPlainPunctuation(std::string text) {
    // The order matters: a full-width semicolon first becomes ";" and only then, with the ones
    // already plain, a comma.
    return ReplaceAll(LocalizationManager::ReplaceCjkPunctuation(std::move(text)), ";", ",");
}

}  // namespace

void LocalizeManager::LoadShippedLists() {
    LoadShipped(ItemConfigList);
    LoadShipped(ToolConfigList);
    LoadShipped(TranslateConfigList);
    LoadShipped(TutorialConfigList);
    LoadShipped(DialogueConfigList);
    LoadShipped(NoteConfigList);
}

void Configurator::Configurate(int id) {
    if (id != 0) Id = id;
    if (!LocalizeManager::Instance() || (Type == ConfigType::Text3d && id == -1)) return;

    const LanguageColumns* text = FindText(*LocalizeManager::Instance());
    // A button without children falls through to the text on its own object.
    const bool isOnChild = Type == ConfigType::Button && !Object().Children().empty();
    Text* label = (isOnChild ? *Object().Children().front() : Object()).GetComponent<Text>();
    if (text && label) label->SetText(WithPlainPunctuation(text->In(LocalizationManager::GetLanguageInt())));
}

const LanguageColumns* Configurator::FindText(const LocalizeManager& lists) const {
    const std::vector<TutorialConfig>& lessons = lists.TutorialConfigList.rows;
    // Tutorials have no id, so here `Id` is a position from 0; with three rows, 2 is the last and
    // 3 gives null.
    const TutorialConfig* lesson = HasIndex(lessons, Id) ? &lessons[Id] : nullptr;
    switch (Type) {
        case ConfigType::Text:
        case ConfigType::Text3d:
        case ConfigType::Button: return ColumnsOf(lists.TranslateConfigList.Find(Id), &TranslateConfig::Translation);
        case ConfigType::TutorialTitle: return ColumnsOf(lesson, &TutorialConfig::Title);
        case ConfigType::TutorialDescription: return ColumnsOf(lesson, &TutorialConfig::Description);
        case ConfigType::ShopTitle:
            return lists.ItemConfigList.rows.empty() ? nullptr
                                                     : ColumnsOf(lists.ToolConfigList.Find(Id), &ToolConfig::Name);
        case ConfigType::Dialogue: return ColumnsOf(lists.DialogueConfigList.Find(Id), &DialogueConfig::Dialogue);
        case ConfigType::SpecialNote: return ColumnsOf(lists.NoteConfigList.Find(Id), &NoteConfig::Note);
    }
    return nullptr;
}

std::string IconParser::Parse(std::string text) {
    for (const char* word : {"LifeSupportMaterial", "BuildingMaterial", "EnergyMaterial", "ConductiveMaterial",
                             "ResearchCredit", "StorageCapacity", "Population", "SettlerMorale"}) {
        // No word in the list is part of another, so a later pass leaves earlier tags alone. The
        // tag contains the word itself, though, so a text must be parsed only once.
        text = ReplaceAll(text, word, Format(" <sprite name=\"{0}\">", word));
    }
    return text;
}

}  // namespace game
