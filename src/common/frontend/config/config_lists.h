#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Texts kept by number, with a column for each language, apart from the translation tables. Each list mirrors one tab
/// of a spreadsheet, whose headers are the names given to `member` here.

namespace game {

/// In the order of the columns.
inline constexpr std::array<std::string_view, 12> COLUMN_SUFFIXES{"En", "Tr", "Sc", "Tc", "J", "K",
                                                                  "G",  "S",  "F",  "P",  "R", "Pl"};

/// One text in every language.
struct LanguageColumns {
    std::array<std::string, COLUMN_SUFFIXES.size()> texts;

    /// English for a language that has no column.
    const std::string& In(int languageIndex) const {
        constexpr std::array COLUMN_OF_LANGUAGE{0, 6, 7, 8, 2, 3, 4, 5, 1, 9, 10, 11};
        const bool hasColumn = languageIndex >= 0 && languageIndex < std::ssize(COLUMN_OF_LANGUAGE);
        return texts[hasColumn ? COLUMN_OF_LANGUAGE[languageIndex] : 0];
    }
};

/// Lists families of columns language by language: "TitleEn", "DescriptionEn", "TitleTr" and so on.
template <class... Columns>
void DescribeColumns(auto member, std::pair<const char*, Columns*>... families) {
    for (std::size_t i = 0; i < COLUMN_SUFFIXES.size(); ++i) {
        (member(families.first + std::string(COLUMN_SUFFIXES[i]), families.second->texts[i]), ...);
    }
}

struct TranslateConfig {
    static constexpr std::string_view LIST = "Translates";
    int Id = 0;
    LanguageColumns Translation;

    static void Describe(auto& self, auto member) {
        member("Id", self.Id);
        DescribeColumns(member, std::pair("Translation", &self.Translation));
    }
};

struct ItemConfig {
    static constexpr std::string_view LIST = "Items";
    int Id = 0;
    int Value = 0;
    int Rarity = 0;
    std::string Category;
    LanguageColumns Name;

    static void Describe(auto& self, auto member) {
        member("Id", self.Id);
        member("Value", self.Value);
        member("Rarity", self.Rarity);
        member("Category", self.Category);
        DescribeColumns(member, std::pair("Name", &self.Name));
    }
};

struct ToolConfig {
    static constexpr std::string_view LIST = "Tools";
    int Id = 0;
    int Cost = 0;
    LanguageColumns Name, Function;

    static void Describe(auto& self, auto member) {
        member("Id", self.Id);
        member("Cost", self.Cost);
        DescribeColumns(member, std::pair("Name", &self.Name), std::pair("Function", &self.Function));
    }
};

struct DialogueConfig {
    static constexpr std::string_view LIST = "Dialogues";
    int Id = 0;
    LanguageColumns Dialogue;

    static void Describe(auto& self, auto member) {
        member("Id", self.Id);
        DescribeColumns(member, std::pair("Dialogue", &self.Dialogue));
    }
};

struct NoteConfig {
    static constexpr std::string_view LIST = "Notes";
    int Id = 0;
    LanguageColumns Note;

    static void Describe(auto& self, auto member) {
        member("Id", self.Id);
        DescribeColumns(member, std::pair("Note", &self.Note));
    }
};

/// Known by its position in the list.
struct TutorialConfig {
    static constexpr std::string_view LIST = "Tutorials";
    LanguageColumns Title, Description;

    static void Describe(auto& self, auto member) {
        DescribeColumns(member, std::pair("Title", &self.Title), std::pair("Description", &self.Description));
    }
};

template <class Row>
struct ConfigList {
    std::string SheetId;
    std::string GridId;
    std::vector<Row> rows;

    /// The first with this id, or null.
    const Row* Find(int id) const {
        for (const Row& row : rows) {
            if (row.Id == id) return &row;
        }
        return nullptr;
    }

    static void Describe(auto& self, auto member) {
        member("SheetId", self.SheetId);
        member("GridId", self.GridId);
        member(Row::LIST, self.rows);
    }
};

}  // namespace game
