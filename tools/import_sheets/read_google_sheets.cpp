#include "read_google_sheets.h"

#include <memory>

#include <curl/curl.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/links.h"

namespace game {
namespace {

using namespace engine;

constexpr long TIMEOUT_SECONDS = 60;

std::size_t Append(char* data, std::size_t /*one*/, std::size_t size, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + size > MAX_FILE_BYTES) return 0;
    text.append(data, size);
    return size;
}

std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), 0), curl_free);
    return escaped.get();
}

/// Takes a cell that starts with a quote off the front of the line.
std::string TakeQuoted(std::string_view& line) {
    std::string cell;
    for (line.remove_prefix(1); !line.empty(); line.remove_prefix(1)) {
        if (line.starts_with('"')) {
            line.remove_prefix(1);
            if (!line.starts_with('"')) break;
        }
        cell += line.front();
    }
    return cell;
}

}  // namespace

std::vector<std::string> ReadGoogleSheets::SmartSplit(std::string_view csv) {
    std::vector<std::string> lines(1);
    bool isQuoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        if (csv[i] == '"') isQuoted = !isQuoted;
        if (csv[i] != '\r' || isQuoted) {
            lines.back() += csv[i];
            continue;
        }
        lines.emplace_back();
        if (csv.substr(i + 1).starts_with('\n')) ++i;
    }
    return lines;
}

std::vector<std::string> ReadGoogleSheets::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    while (!line.empty()) {
        if (line.starts_with('"')) {
            cells.push_back(TakeQuoted(line));
        } else {
            line.remove_prefix(cells.emplace_back(line.substr(0, line.find(','))).size());
        }
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return cells;
}

ReadGoogleSheets::Table ReadGoogleSheets::SplitCsvGrid(std::string_view csv) {
    Table table;
    std::size_t width = 0;
    for (const std::string& line : SmartSplit(csv))
        width = std::max(width, table.emplace_back(SplitCsvLine(line)).size());
    for (auto& row : table) row.resize(width);
    return table;
}

void ReadGoogleSheets::OpenUrl(const std::string& editAddress, const std::string& sheetId, const std::string& gridId) {
    OpenLink(Format(editAddress, Escaped(sheetId), Escaped(gridId)));
}

std::string ReadGoogleSheets::LoadWebClient(const std::string& id, const std::string& gridId) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::string address = Format(exportAddress, Escaped(id), Escaped(gridId));
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw ImportError(Format("{0}: {1}", address, curl_easy_strerror(result)));
    }
    Log::Info("{0}", body);
    return body;
}

void ReadGoogleSheets::Convert(const std::string& cell, bool& field) {
    const std::string word = ToLower(Trim(cell));
    field = Require(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt, cell);
}

void ReadGoogleSheets::Convert(const std::string& cell, Vec3& field) {
    std::string bare = cell;
    std::erase_if(bare, [](char letter) { return letter == '(' || letter == ')'; });
    std::vector<std::string> numbers = Split(bare, ',');
    numbers.resize(3);
    for (int axis = 0; axis < 3; ++axis) field[axis] = Require(ParseFloat(numbers[axis]), cell);
}

}  // namespace game
