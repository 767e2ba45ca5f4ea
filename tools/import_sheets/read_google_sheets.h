#pragma once

#include <stdexcept>

#include "common/frontend/config/config_lists.h"
#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/storage/json_record.h"

namespace game {

class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the tabs of a shared spreadsheet into records. Row 0 names the fields, row 1 is for remarks, and the records
/// run from row 2 to the first row with an empty first cell. Every failure throws `ImportError`.
class ReadGoogleSheets {
public:
    using Table = std::vector<std::vector<std::string>>;

    /// In the address of a tab's export, "{0}" stands for the document and "{1}" for the tab.
    explicit ReadGoogleSheets(std::string exportAddress) : exportAddress(std::move(exportAddress)) {}

    /// The rows of a tab's text, as a spreadsheet exports it: UTF-8 with or without a byte-order mark, rows ended by a
    /// line feed, a carriage return or both, and a cell that holds a comma, a quote or a line break within quotes, its
    /// quotes doubled. A quote anywhere else, or text in another encoding, throws, with the number of the row as the
    /// spreadsheet shows it.
    static std::vector<std::string> SmartSplit(std::string_view csv);
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    /// All rows are made as long as the longest.
    static Table SplitCsvGrid(std::string_view csv);

    Table GetTable(const std::string& id, const std::string& gridId) const {
        return SplitCsvGrid(LoadWebClient(id, gridId));
    }

    /// `Record` lists its fields as for JSON. A column that names none is ignored, and an empty cell leaves the
    /// default.
    template <class Record>
    static std::vector<Record> FillData(const Table& table) {
        constexpr std::size_t FIRST_RECORD = 2;
        std::vector<Record> records;
        for (std::size_t row = FIRST_RECORD; row < table.size() && !table[row].empty() && !table[row][0].empty();
             ++row) {
            Record::Describe(records.emplace_back(), [&](std::string_view name, auto& field) {
                const auto column = std::ranges::find(table[0], name);
                if (column == table[0].end()) return;
                std::string cell = table[row][column - table[0].begin()];
                std::erase(cell, '\r');
                if (!cell.empty()) Convert(cell, field);
            });
        }
        return records;
    }

    /// The list keeps its rows unless the whole import succeeds.
    template <class Row>
    void Sync(ConfigList<Row>& list) const {
        const Table table = GetTable(list.SheetId, list.GridId);
        // A sign-in page, or another list's tab, would come out as rows with nothing in them.
        if (!NamesATextOf<Row>(table.front())) throw ImportError("the tab has none of the list's text columns");
        std::vector<Row> rows = FillData<Row>(table);
        if (rows.empty()) throw ImportError("the tab has no records");
        list.rows = std::move(rows);
    }

    /// Shows the tab in the browser. `editAddress` has the same two places as the export's.
    static void OpenUrl(const std::string& editAddress, const std::string& sheetId, const std::string& gridId);

private:
    template <class Row>
    static bool NamesATextOf(const std::vector<std::string>& header) {
        bool found = false;
        const Row sample;
        Row::Describe(sample, [&]<class Field>(std::string_view name, const Field&) {
            found |= std::is_same_v<Field, std::string> && std::ranges::find(header, name) != header.end();
        });
        return found;
    }

    std::string LoadWebClient(const std::string& id, const std::string& gridId) const;

    template <class Value>
    static Value Require(std::optional<Value> parsed, const std::string& cell) {
        if (!parsed) throw ImportError(engine::Format("\"{0}\" does not fit its column", cell));
        return *parsed;
    }

    static void Convert(const std::string& cell, std::string& field) { field = cell; }
    static void Convert(const std::string& cell, int& field) { field = Require(engine::ParseInt(cell), cell); }
    static void Convert(const std::string& cell, float& field) { field = Require(engine::ParseFloat(cell), cell); }
    static void Convert(const std::string& cell, engine::Color& field) {
        field = Require(engine::Color::Parse(cell), cell);
    }
    static void Convert(const std::string& cell, bool& field);
    static void Convert(const std::string& cell, engine::Vec3& field);
    template <class Enum>
    requires std::is_enum_v<Enum>
    static void Convert(const std::string& cell, Enum& field) {
        field = Require(engine::ParseEnum<Enum>(engine::Trim(cell)), cell);
    }
    template <class Element>
    static void Convert(const std::string& cell, std::vector<Element>& field) {
        for (const std::string& part : engine::Split(cell, ';')) {
            if (!part.empty()) Convert(part, field.emplace_back());
        }
    }

    std::string exportAddress;
};

}  // namespace game
