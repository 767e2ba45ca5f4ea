/*
 * Downloads a spreadsheet tab as CSV, cuts it into a table of cells, and converts cells to typed
 * fields. LoadWebClient fetches the text; SplitCsvGrid then has SmartSplit cut it into rows and
 * SplitCsvLine cut each row into cells. SmartSplit is where quoting and encoding are checked, and
 * it leaves the quotes in place, so SplitCsvLine can undo them without checking again. Bad input
 * ends in an ImportError that names the row or the address.
 */
#include "read_google_sheets.h"

#include <memory>

#include <curl/curl.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/links.h"
#include "engine/text/utf8.h"

namespace game {
namespace {

using namespace engine;

constexpr long TIMEOUT_SECONDS = 60;

struct Body {
    std::string text;
    bool isTooLarge = false;
};

// Called by curl for each chunk that arrives, with the byte count in the third argument. Returning
// fewer bytes than were given makes curl abort the transfer, so a body over the limit is never
// held whole; the flag tells LoadWebClient why it stopped.
std::size_t Append(char* data, std::size_t /*one*/, std::size_t size, void* to) {
    auto& body = *static_cast<Body*>(to);
    body.isTooLarge = body.text.size() + size > MAX_FILE_BYTES;
    if (body.isTooLarge) return 0;
    body.text.append(data, size);
    return size;
}

std::string Escaped(const std::string& text) {
    // A length of 0 has curl measure the text itself. The result is curl's own allocation and must
    // go back through curl_free.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), 0), curl_free);
    return escaped.get();
}

/// Takes a cell that starts with a quote off the front of the line.
std::string TakeQuoted(std::string_view& line) {
    std::string cell;
    for (line.remove_prefix(1); !line.empty(); line.remove_prefix(1)) {
        if (line.starts_with('"')) {
            line.remove_prefix(1);
            // A second quote right after the first is a literal one; otherwise the cell has ended.
            // From "a""b",c this takes a"b and leaves ,c for the caller, because the break skips
            // the loop's own step.
            if (!line.starts_with('"')) break;
        }
        cell += line.front();
    }
    return cell;
}

}  // namespace

std::vector<std::string> ReadGoogleSheets::SmartSplit(std::string_view csv) {
    // Some spreadsheets begin a UTF-8 export with a byte-order mark.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (csv.starts_with(BYTE_ORDER_MARK)) csv.remove_prefix(BYTE_ORDER_MARK.size());

    // Starting with one empty row makes lines.size() the number of the current row, counted from
    // 1. Text that ends in a line break therefore yields an empty last row.
    std::vector<std::string> lines(1);
    // A quote means something only where it opens a cell, closes it, or stands doubled within it; anywhere else the
    // lines after it would be read as one.
    const auto refuse = [&lines](std::string_view fault) {
        throw ImportError(Format("row {0}: {1}", lines.size(), fault));
    };
    bool isQuoted = false;
    bool isCellStart = true;
    bool isClosed = false;  ///< Right after the quote that closes a cell.
    std::size_t quoteOpenedIn = 0;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char letter = csv[i];
        if (isQuoted) {
            // Within quotes, commas and line breaks are plain content, so one row may span several
            // lines of the text.
            lines.back() += letter;
            if (letter != '"') continue;
            if (csv.substr(i + 1).starts_with('"')) {
                // Both quotes of a doubled pair are kept and stepped over together, so that the
                // second is not taken for the closing one.
                lines.back() += csv[++i];
            } else {
                isQuoted = false;
                isClosed = true;
            }
            continue;
        }
        if (letter == '\r' || letter == '\n') {
            lines.emplace_back();
            // A carriage return with a line feed counts as one break; otherwise an empty row would
            // follow each real one.
            if (letter == '\r' && csv.substr(i + 1).starts_with('\n')) ++i;
            isCellStart = true;
            isClosed = false;
            continue;
        }
        if (letter == ',') {
            isCellStart = true;
            isClosed = false;
        } else if (isClosed) {
            refuse("more than a comma after the quote that closes a cell");
        } else if (letter == '"') {
            // A cell such as 5" pipe is refused here, since its quote comes after other letters.
            if (!isCellStart) refuse("a quote within a cell that does not start with one");
            isQuoted = true;
            quoteOpenedIn = lines.size();
        } else {
            isCellStart = false;
        }
        lines.back() += letter;
    }
    if (isQuoted) throw ImportError(Format("row {0}: a quote opens a cell and never closes", quoteOpenedIn));
    // Another encoding would come out with its letters replaced.
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (EncodeUtf8(DecodeUtf8(lines[row])) != lines[row])
            throw ImportError(Format("row {0}: not UTF-8 text; export the tab as UTF-8", row + 1));
    }
    return lines;
}

std::vector<std::string> ReadGoogleSheets::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    while (!line.empty()) {
        if (line.starts_with('"')) {
            cells.push_back(TakeQuoted(line));
        } else {
            // The cell is copied into the list and its length is then taken off the line. Without
            // a further comma, find gives npos and substr takes all the rest. The line a,,b gives
            // a, an empty cell and b.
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
    // Rows can come out shorter than the widest, as an empty line gives no cells and a, gives one.
    // Padding with empty cells lets each row be indexed up to the same width.
    for (auto& row : table) row.resize(width);
    return table;
}

void ReadGoogleSheets::OpenUrl(const std::string& editAddress, const std::string& sheetId, const std::string& gridId) {
    OpenLink(Format(editAddress, Escaped(sheetId), Escaped(gridId)));
}

std::string ReadGoogleSheets::LoadWebClient(const std::string& id, const std::string& gridId) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::string address = Format(exportAddress, Escaped(id), Escaped(gridId));
    Body body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // Makes an HTTP status of 400 or above a failure; otherwise the server's error page would be
    // returned as if it were the CSV.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        // Asked first, because curl itself would report the stop made by Append only as a failed
        // write.
        if (body.isTooLarge)
            throw ImportError(Format("{0}: the tab is larger than {1} bytes", address, MAX_FILE_BYTES));
        throw ImportError(Format("{0}: {1}", address, curl_easy_strerror(result)));
    }
    Log::Info("{0}", body.text);
    // A member of a local is not moved on return by itself, so without the move the whole text
    // would be copied.
    return std::move(body.text);
}

void ReadGoogleSheets::Convert(const std::string& cell, bool& field) {
    const std::string word = ToLower(Trim(cell));
    // Case and surrounding spaces do not matter, so " TRUE " is true. Any other word, or an empty
    // cell, reaches Require as nullopt together with the original cell.
    field = Require(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt, cell);
}

void ReadGoogleSheets::Convert(const std::string& cell, Vec3& field) {
    std::string bare = cell;
    std::erase_if(bare, [](char letter) { return letter == '(' || letter == ')'; });
    std::vector<std::string> numbers = Split(bare, ',');
    // A cell with fewer than three numbers gets empty strings for the missing axes, which keeps
    // the indexing below in bounds.
    numbers.resize(3);
    for (int axis = 0; axis < 3; ++axis) field[axis] = Require(ParseFloat(numbers[axis]), cell);
}

}  // namespace game
