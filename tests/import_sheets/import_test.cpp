/*
 * Exercises the import of spreadsheet tabs at two levels. The first tests hand CSV text to
 * ReadGoogleSheets directly: SplitCsvGrid cuts it into cells and FillData turns those into
 * records. The last two run the import-sheets program through the shell against a OneShotServer,
 * then compare the list on disk with its earlier text. A server answers a single request, so each
 * run of the program needs a new one.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/links.h"
#include "read_google_sheets.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Answers one request on the loopback interface.
class OneShotServer {
public:
    OneShotServer(int status, const std::string& body) {
        // The port stays zero, so the kernel picks a free one; getsockname below reads it back for
        // the address.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size);
        // The doubled braces come out as {0} and {1}, left for the importer to fill with the
        // sheet's and the tab's ids.
        address = Format("http://127.0.0.1:{0}/{{0}}/export?tab={{1}}", ntohs(place.sin_port));
        thread = std::thread(
            [this, reply = Format("HTTP/1.0 {0} -\r\nContent-Length: {1}\r\n\r\n{2}", status, body.size(), body)] {
                const int peer = accept(listener, nullptr, nullptr);
                // If accept fails, peer is -1 and recv returns -1 as well; the clamp to zero then
                // gives an empty request instead of a huge resize.
                request.resize(std::max(recv(peer, request.data(), request.size(), 0), 0L));
                // MSG_NOSIGNAL keeps a client that hangs up early from ending the test program
                // with SIGPIPE.
                send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
                close(peer);
            });
    }
    ~OneShotServer() {
        Request();
        close(listener);
    }

    // If no client came, shutdown wakes the blocked accept, without which the join would hang. The
    // thread writes request, so it may be read only after the join. A later call, such as the
    // destructor's, finds nothing to join and returns the same text.
    const std::string& Request() {
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        return request;
    }

    std::string address;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string request = std::string(4096, ' ');
    std::thread thread;
};

enum class Taste { Sweet, Sour };

struct Dish {
    std::string name;
    bool isHot = false;
    std::vector<int> days;
    std::vector<Taste> tastes;
    Vec3 place;
    Color tint;

    static void Describe(auto& self, auto member) {
        member("name", self.name);
        member("isHot", self.isHot);
        member("days", self.days);
        member("tastes", self.tastes);
        member("place", self.place);
        member("tint", self.tint);
    }
};

TEST(SheetImport, ReadsQuotedCellsAndEveryKindOfField) {
    // Row 2 gives no dish, and the unknown column matches no field. The row whose first cell is
    // empty ends the list, so Late is not read and two dishes remain.
    const auto dishes = ReadGoogleSheets::FillData<Dish>(ReadGoogleSheets::SplitCsvGrid(
        "name,unknown,isHot,days,tastes,place,tint\r\nremarks\r\n"
        "\"Say \"\"hi\"\",\r\nchef\",x,TRUE,1;2,Sour,\"(1, 2, 3)\",#FF0000\r\nPlain,,\r\n,after the end\r\nLate"));
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes[0].name, "Say \"hi\",\nchef");
    EXPECT_TRUE(dishes[0].isHot);
    EXPECT_THAT(dishes[0].days, ElementsAre(1, 2));
    EXPECT_THAT(dishes[0].tastes, ElementsAre(Taste::Sour));
    EXPECT_EQ(dishes[0].place, Vec3(1, 2, 3));
    EXPECT_EQ(dishes[0].tint, colors::RED);
    // The row "Plain,," stops before the tint column, and its tint is white.
    EXPECT_EQ(dishes[1].tint, colors::WHITE);
}

/// A spreadsheet's export, with or without a byte-order mark, with any kind of line break between its rows, either kind
/// within a cell, and with or without one after the last row.
TEST(SheetImport, ReadsTheTabAsEverySpreadsheetExportsIt) {
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
            for (const std::string inCell : {"\r\n", "\n"}) {
                for (const std::string& last : {std::string(), lineEnd}) {
                    const std::string csv = mark + "Id,NoteEn,NoteSc" + lineEnd + "remarks" + lineEnd +
                                            "4,\"Fresh, \"\"crisp\"\"" + inCell + "fish\",新鲜" + lineEnd + "5,Plain," +
                                            last;
                    const auto notes = ReadGoogleSheets::FillData<NoteConfig>(ReadGoogleSheets::SplitCsvGrid(csv));
                    EXPECT_EQ(notes.size(), 2u) << testing::PrintToString(csv);
                    // Skips only this combination, since the lines below index two notes; the
                    // other combinations still run.
                    if (notes.size() != 2) continue;
                    EXPECT_EQ(notes[0].Id, 4) << testing::PrintToString(csv);
                    // A line break within a cell arrives as \n, even where the CSV had \r\n.
                    EXPECT_EQ(notes[0].Note.In(0), "Fresh, \"crisp\"\nfish") << testing::PrintToString(csv);
                    EXPECT_EQ(notes[0].Note.In(4), "新鲜") << testing::PrintToString(csv);
                    EXPECT_EQ(notes[1].Id, 5) << testing::PrintToString(csv);
                    EXPECT_EQ(notes[1].Note.In(0), "Plain") << testing::PrintToString(csv);
                }
            }
        }
    }
}

TEST(SheetImport, OpensATabsEditPage) {
    std::string opened;
    SetLinkOpener([&opened](const std::string& address) { opened = address; });
    ReadGoogleSheets::OpenUrl("https://example.org/{0}/edit#{1}", "a/b", "7");
    // The opener holds a reference to a local, so it is replaced before that local goes away.
    SetLinkOpener({});
    EXPECT_EQ(opened, "https://example.org/a%2Fb/edit#7");
}

TEST(SheetImport, TheToolRewritesAListOnlyAfterAWholeGoodDownload) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/notes.json";
    const std::string before = R"({"SheetId": "a/b", "GridId": "7", "Notes": [{"Id": 1, "NoteEn": "Old"}]})";
    ASSERT_TRUE(WriteFile(path, before));
    const auto succeeds = [&path](const OneShotServer& server) {
        return std::system(
                   Format("'{0}' --address '{1}' '{2}'", AssetPath("../bin/import-sheets"), server.address, path)
                       .c_str()) == 0;
    };

    const std::string good = "Id,NoteEn,NoteSc\r\n\r\n4,Fresh,新鲜";
    // In turn: a good body under a failing status, a web page instead of CSV, another list's
    // columns, a heading without rows, and an Id that is no number after a row that is fine.
    for (const auto& [status, body] : {std::pair(404, good),
                                       {200, "<html>\r\n<body>\r\nSign in\r\n</html>"},
                                       {200, "Id,DialogueEn\r\n\r\n4,Hello"},
                                       {200, "Id,NoteEn"},
                                       {200, "Id,NoteEn\r\n\r\n4\r\nfive"}}) {
        // The temporary server lives until the end of the full expression, so it is still
        // listening while the program runs.
        EXPECT_FALSE(succeeds(OneShotServer(status, body))) << body;
        EXPECT_EQ(*ReadFile(path), before);
    }

    OneShotServer server(200, good);
    ASSERT_TRUE(succeeds(server));
    // The slash in the SheetId is escaped as %2F, so it does not split the path.
    EXPECT_THAT(server.Request(), testing::StartsWith("GET /a%2Fb/export?tab=7 "));
    EXPECT_EQ(ParseRecord<ConfigList<NoteConfig>>(*ReadFile(path))->Find(4)->Note.In(4), "新鲜");
}

/// What the tool cannot read, or the game could not read back, leaves the list as it was and says why.
TEST(SheetImport, TheToolRefusesWhatItCannotReadOrTheGameReadBack) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/notes.json";
    const std::string before = R"({"SheetId": "a", "GridId": "7", "Notes": [{"Id": 1, "NoteEn": "Old"}]})";
    ASSERT_TRUE(WriteFile(path, before));

    // A CSV row takes at most 9 bytes, so the tab stays under 630,000; the limit is passed by the
    // list written from it, at some 240 bytes or more a record.
    std::string manyRows = "Id,NoteEn\r\n\r\n";
    for (int id = 1; id <= 70'000; ++id) manyRows += Format("{0},x\r\n", id);
    // Small enough to write, but more rows than the game takes into one list.
    std::string tooManyRows = "Id,NoteEn\r\n\r\n";
    for (std::size_t id = 1; id <= Json::MAX_ELEMENTS + 1; ++id) tooManyRows += Format("{0},x\r\n", id);
    // Rows count from 1 with the heading and the row after it included, so the first record is row
    // 3. An unclosed quote is reported at the row where it opens, here 4, not at the end of the
    // text.
    const std::pair<std::string, std::string> refused[] = {
        {"Id,NoteEn\r\n\r\n4,Fresh\r\n5,\"Plain\r\n6,Late\r\n7,Later", "row 4: a quote opens a cell and never closes"},
        {"Id,NoteEn\r\n\r\n4,5\" plate,\"x\"", "row 3: a quote within a cell that does not start with one"},
        {"Id,NoteEn\r\n\r\n4,\"Fresh\" fish", "row 3: more than a comma after the quote that closes a cell"},
        {"Id,NoteEn\r\n\r\n4,Caf\xE9\r\n", "row 3: not UTF-8 text"},
        {manyRows, "more than the 16777216 bytes that the game reads"},
        {tooManyRows, "the game could not read the list back: too many elements"},
        {std::string(MAX_FILE_BYTES + 1, 'x'), "the tab is larger than 16777216 bytes"},
    };
    for (const auto& [body, why] : refused) {
        const OneShotServer server(200, body);
        const std::string command = Format("'{0}' --address '{1}' '{2}' 2>'{3}/said'",
                                           AssetPath("../bin/import-sheets"), server.address, path, folder.Path());
        EXPECT_NE(std::system(command.c_str()), 0) << why;
        EXPECT_THAT(*ReadFile(folder.Path() + "/said"), testing::HasSubstr(why));
        // If the list cannot be read, its error text is compared instead, so the test fails with
        // the reason rather than reading an absent value.
        const Result<std::string> after = ReadFile(path);
        EXPECT_EQ(after ? *after : after.Error(), before) << why;
    }
}

}  // namespace
}  // namespace game
