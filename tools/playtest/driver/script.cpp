/*
 * Turns lines of text into calls on the driver. Run reads a line, RunLine takes its first word as
 * the command's name, and the handler found in the map pulls what it needs from the same
 * Arguments, whose view gets shorter with each read. Whatever a handler leaves unread makes the
 * line fail. Errors travel up as PlayError until Run adds the line's number and text.
 */
#include "driver/script.h"

#include <istream>
#include <ostream>

#include "driver/monkey.h"
#include "engine/base/format.h"
#include "engine/graphics/screen.h"

namespace playtest {
namespace {

using namespace engine;

// Flips y to count from the top, as Target::Pixel expects it, so a printed point can be pasted
// into a command such as click.
std::string PixelOf(Vec2 point) {
    return Format("{0:F0},{1:F0}", point.x, Screen::HEIGHT - point.y);
}

void PrintObjects(std::ostream& output) {
    for (const Pressable& pressable : ListPressables()) {
        output << PixelOf(pressable.point) << '\t' << pressable.object->Path() << '\n';
    }
}

void PrintTexts(std::ostream& output) {
    for (const VisibleText& shown : ListTexts()) {
        // Line breaks within a text are written as a backslash and an n, so each text keeps to one
        // line of output.
        output << PixelOf(shown.place.Center()) << "\t\"" << Join(Split(shown.text, '\n'), "\\n") << '"'
               << (shown.overflows ? " OVERFLOW" : "") << (shown.hasMissingGlyph ? " NOGLYPH" : "") << '\n';
    }
}

}  // namespace

std::string Arguments::Word() {
    rest = Trim(rest);
    if (rest.empty()) throw PlayError("an argument is missing");

    const bool isQuoted = rest.starts_with('"');
    if (isQuoted) rest.remove_prefix(1);
    // A quoted word runs to the next quote, any other to the next space. From "Tea cup" 3 in the
    // script this takes Tea cup and leaves the 3 for the next read.
    const std::size_t end = rest.find(isQuoted ? '"' : ' ');
    if (isQuoted && end == std::string_view::npos) throw PlayError("a quote is not closed");

    const std::string word(rest.substr(0, end));
    rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number) throw PlayError(Format("\"{0}\" is not a number", word));
    return *number;
}

Key Arguments::KeyName() {
    const std::string word = Word();
    const std::optional<Key> key = KeyFromName(word);
    if (!key) throw PlayError(Format("there is no key \"{0}\"", word));
    return *key;
}

Target Arguments::NextTarget() {
    // Looked up before Word strips the quotes: 640,360 is a point, but the same in quotes is a
    // name.
    const bool isQuoted = Trim(rest).starts_with('"');
    const std::string word = Word();
    if (const std::vector<std::string> pieces = Split(word, ','); pieces.size() == 2 && !isQuoted) {
        const std::optional<float> x = ParseFloat(pieces[0]);
        const std::optional<float> y = ParseFloat(pieces[1]);
        if (x && y) return Target::Pixel(*x, *y);
    }
    return word;
}

std::string Arguments::Rest() {
    // A quoted rest ends at its closing quote, and an empty one goes to Word for its "missing"
    // error.
    return Trim(rest).starts_with('"') || IsEmpty() ? Word() : std::string(Trim(std::exchange(rest, "")));
}

bool Arguments::IsEmpty() const {
    return Trim(rest).empty();
}

Script::Script(Driver& driver, std::ostream& output, std::uint64_t seed) {
    Define("wait", [&driver](Arguments& line) { driver.Wait(line.Number()); });
    Define("move", [&driver](Arguments& line) { driver.Move(line.NextTarget()); });
    Define("click", [&driver](Arguments& line) { driver.Click(line.NextTarget()); });
    Define("rightclick", [&driver](Arguments& line) { driver.RightClick(line.NextTarget()); });
    Define("press", [&driver](Arguments& line) { driver.Press(line.NextTarget()); });
    Define("release", [&driver](Arguments&) { driver.Release(); });
    Define("drag", [&driver](Arguments& line) {
        // Read in a statement of its own, since C++ does not fix the order in which a call's
        // arguments are evaluated.
        const Target from = line.NextTarget();
        driver.Drag(from, line.NextTarget());
    });
    Define("wheel", [&driver](Arguments& line) { driver.Wheel(line.Number()); });
    Define("key", [&driver](Arguments& line) { driver.Tap(line.KeyName()); });
    Define("keydown", [&driver](Arguments& line) { driver.KeyDown(line.KeyName()); });
    Define("keyup", [&driver](Arguments& line) { driver.KeyUp(line.KeyName()); });
    Define("type", [&driver](Arguments& line) { driver.Type(line.Rest()); });
    Define("shot", [&driver](Arguments& line) { driver.Shot(line.Rest()); });
    Define("expect", [&driver](Arguments& line) { driver.Expect(line.Rest()); });
    Define("objects", [&output](Arguments&) { PrintObjects(output); });
    Define("texts", [&output](Arguments&) { PrintTexts(output); });
    // The handler keeps its own seed and raises it with each run: from 5, the first monkey gets 5
    // and the second 6.
    Define("monkey", [&driver, seed](Arguments& line) mutable { PlayLikeAMonkey(driver, line.Number(), seed++); });
}

void Script::Run(std::istream& lines) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(Trim(line));
        } catch (const PlayError& error) {
            // Skipped lines count too, so the number is the one an editor shows.
            throw PlayError(Format("line {0} ({1}): {2}", number, Trim(line), error.what()));
        }
    }
}

void Script::RunLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    // Only a view of the line, which Run keeps alive until the command returns.
    Arguments arguments(line);
    const auto command = commands.find(arguments.Word());
    if (command == commands.end()) throw PlayError("there is no such command");
    command->second(arguments);
    if (!arguments.IsEmpty()) throw PlayError("too many arguments; a target with blanks needs quotes");
}

}  // namespace playtest
