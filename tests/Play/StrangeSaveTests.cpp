#include "Drive/Monkey.h"
#include "Engine/Storage/Json.h"
#include "Support/PlayTest.h"

namespace {

/// Sets every number but the ids to one end of its range, and every flag.
template <class T>
void Stretch(T& value, bool isHigh) {
    if constexpr (std::same_as<T, bool>) {
        value = true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = isHigh ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    } else if constexpr (Engine::Record<T>) {
        boost::mp11::mp_for_each<Engine::FieldsOf<T>>([&](auto field) {
            if (const std::string_view name = field.name; name != "Id" && name != "GroupId" && name != "Order") {
                Stretch(value.*field.pointer, isHigh);
            }
        });
    } else if constexpr (!std::same_as<T, std::string>) {
        for (auto& item : value) {
            Stretch(item, isHigh);
        }
    }
}

class StrangeSave : public Support::PlayTest, public testing::WithParamInterface<bool> {};

// The fuzzer stops at the game's state. This takes the worst of its numbers through the mall and the screens.
TEST_P(StrangeSave, StillPlays) {
    auto record = Drive::LateGame();
    record.World.Currency = {};
    record.World.Building.VendingMachines.Content = {{.Id = 1}};
    record.World.Building.RubbishBins.Content = {{.Id = 1}};
    Stretch(record, GetParam());
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.BundleVersionCode = Game::Core::Data::CurrentVersion;

    ReadyFrom(record);
    EXPECT_EQ(TakeReport().Gems > 0, GetParam());
    Drive::Monkey(*this, 20);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Numbers, StrangeSave, testing::Bool(),
                         [](const auto& test) { return test.param ? "Highest" : "Lowest"; });

} // namespace
