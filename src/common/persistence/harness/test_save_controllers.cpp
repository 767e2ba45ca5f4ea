/*
 * Fills the harness controllers with random models, so that saving can be tried by hand. The
 * setter's first four actions build a whole model and pass it to `Store`, which finds the
 * controller by the model's type and calls `SetData`. The fifth calls `Add` on its own controller,
 * which appends to `Data` and saves at once. Where no controller instance exists, an action
 * changes nothing.
 */
#include "common/persistence/harness/test_save_controllers.h"

#include <algorithm>

#include <fmt/core.h>

#include "common/core/extensions/extensions.h"

namespace game {
namespace {

constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// 0x1000000, one more than FFFFFF, the largest colour that six hex digits can hold.
constexpr int COLOR_COUNT = 1 << 24;

std::string RandomLetters(std::size_t count) {
    std::string text(count, ' ');
    // Each position is picked on its own, so letters may repeat.
    std::ranges::generate(text, [] { return Random::Pick(LETTERS); });
    return text;
}

std::vector<int> RandomInts(std::size_t count, int below) {
    std::vector<int> numbers(count);
    std::ranges::generate(numbers, [below] { return Random::Range(1, below); });
    return numbers;
}

std::string RandomColorText() {
    // Zero padding keeps small numbers at six digits: 255 gives "#0000FF".
    return fmt::format("#{:06X}", Random::Range(0, COLOR_COUNT));
}

TypeFourDataDataModel RandomIntArray() {
    return {RandomInts(5, 100)};
}

TypeFourData RandomTypeFourData() {
    return {.IntegerValues = RandomInts(4, 100),
            .ArraysOfInts = {RandomIntArray(), RandomIntArray()},
            .ArrayOfInt = RandomIntArray(),
            .FlagValue = GetRandomBool(),
            .TestEnum = Random::Pick(EnumValues<TestEnums>()),
            .TestColor = RandomColorText()};
}

template <class Model>
void Store(Model model) {
    // The argument's type alone selects the controller; without an instance the model is dropped.
    if (auto* controller = BaseSaveController<Model>::Instance()) controller->SetData(std::move(model));
}

}  // namespace

void Test_SaveController_05::Add(MosselVisualDataModel model) {
    Data.push_back(std::move(model));
    Save();
}

void Test_SaveController_05::Remove(std::string_view name) {
    const auto model = std::ranges::find(Data, name, &MosselVisualDataModel::Name);
    // `erase` must not be given the end iterator.
    if (model == Data.end()) return;
    Data.erase(model);
    Save();
}

void Test_SaveController_Setter::AddRandomTypeOneData() {
    Store(TypeOneDataModel{.Name = RandomLetters(5), .Description = RandomLetters(10)});
}

void Test_SaveController_Setter::AddRandomTypeTwoData() {
    Store(TypeTwoDataModel{.IntegerValue = Random::Range(1, 100), .FloatValue = Random::Range(0.1f, 10.0f)});
}

void Test_SaveController_Setter::AddRandomTypeThreeData() {
    Store(TypeThreeDataModel{.IntegerValues = RandomInts(5, 50), .FlagValue = GetRandomBool()});
}

void Test_SaveController_Setter::AddRandomTypeFourData() {
    Store(TypeFourDataModel{{RandomTypeFourData(), RandomTypeFourData(), RandomTypeFourData()}});
}

void Test_SaveController_Setter::AddRandomTypeFiveData() {
    // Asked for by its own class, since the base has no `Add`. Repeated calls lengthen the list.
    auto* controller = Test_SaveController_05::Instance();
    if (!controller) return;
    controller->Add({.HasChanged = GetRandomBool(),
                     .HatID = Random::Range(0, 10),
                     .FaceID = Random::Range(0, 10),
                     .Color = RandomColorText(),
                     .Name = RandomLetters(6),
                     .HasNameChanged = GetRandomBool()});
}

}  // namespace game
