#pragma once

#include "common/core/base/singletons.h"
#include "common/frontend/config/config_lists.h"

namespace game {

/// Holds the scene's configuration lists.
class LocalizeManager : public Component, public StaticInstance<LocalizeManager> {
public:
    ConfigList<ItemConfig> ItemConfigList;
    ConfigList<ToolConfig> ToolConfigList;
    ConfigList<TranslateConfig> TranslateConfigList;
    ConfigList<TutorialConfig> TutorialConfigList;
    ConfigList<DialogueConfig> DialogueConfigList;
    ConfigList<NoteConfig> NoteConfigList;

    /// From assets/data/config. Throws `StartupError` for a file that is missing or malformed.
    void LoadShippedLists();

private:
    void OnCreate() override { ReplaceInstance(); }
};

enum class ConfigType { Text, Text3d, Button, TutorialTitle, TutorialDescription, ShopTitle, Dialogue, SpecialNote };

/// Writes one row of a configuration list into its label, in the player's language. A `Button`'s label is on its first
/// child. Never put it on a label that has a `LocalizedText`.
class Configurator : public Component {
public:
    ConfigType Type = ConfigType::Text;
    int Id = 0;

    /// An id other than 0 replaces `Id` first. Without such a row the label stays as it is.
    void Configurate(int id = 0);

private:
    void OnStart() override { Configurate(); }

    const LanguageColumns* FindText(const LocalizeManager& lists) const;
};

/// Turns the names of resources in a text into tags for their icons.
class IconParser : public Component, public StaticInstance<IconParser> {
public:
    static std::string Parse(std::string text);

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace game
