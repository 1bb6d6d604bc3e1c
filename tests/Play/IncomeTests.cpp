/*
 * Plays the mall through time and checks what vending machines, delivery cars, the subsidy and the
 * office pay, and which touches count as taps. Most tests begin with ReadyUnmanaged, which starts
 * a late game without managers or cars, so that a test brings in just the ones it is about. From
 * then on each sum added to the money lands in Paid, where tests look for the exact amount they
 * expect.
 */
#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Input.h"
#include "Game/Acruals/SubsidyAccrual.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Delivery/Parking.h"
#include "Game/Purchasing/Purchases.h"
#include "Support/PlayTest.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"

#include <algorithm>

namespace Game {
namespace {

using Core::World::WorldState;

constexpr auto Machine = "Mall/FrontHall/Interior/Vending/Content/Collect1";
constexpr auto Bay = "Mall/Yard/Bay1";
// The same object that IsMarked(Bay) looks at, here as something to tap.
constexpr auto CarMarker = "Mall/Yard/Bay1/Marker";

struct Income : Support::PlayTest {
    /// The whole mall, without its managers and cars.
    void ReadyUnmanaged() {
        // The record is changed before the game starts from it. Listening begins only afterwards,
        // so Paid holds nothing from the start itself.
        auto record = Drive::LateGame();
        record.Purchases.Managers = {};
        record.World.Building.DeliveryCars = {};
        ReadyFrom(record);
        _listening = World().Currency.Money.Added.Subscribe([this](double amount) { Paid.push_back(amount); });
    }

    static WorldState& World() { return WorldState::Instance(); }
    static double Profit() { return World().Building.ProfitPerMinute.Value(); }
    static void Hire(int id) { Purchasing::Purchases::Instance().Managers.GetItem(id)->Purchase(); }
    // Looks under the first bay alone; the test with many cars searches the whole yard.
    static auto CarsInSight() { return Find(Bay).FindAll<GameWorld::Delivery::DeliveryCar>(); }
    static bool IsMarked(const std::string& path) { return Find(path + "/Marker").IsActive(); }

    static auto& BuyCar() {
        auto& car = *World().Building.DeliveryCars.StandartGroup.GetItem(1);
        car.Purchase();
        car.Send();
        return car;
    }

    // Income of other kinds lands here too, so tests count one exact amount and not the number of
    // entries.
    std::vector<double> Paid;

private:
    // Declared after Paid and so destroyed before it: the callback never outlives the vector it
    // fills.
    Engine::Subscription _listening;
};

TEST_F(Income, AMachineFillsWithoutCatchingUpAndPaysForATap) {
    ReadyUnmanaged();
    auto& machine = *World().Building.VendingMachines.GetItem(1);
    machine.Clear(true);
    Away(3600);
    // One absence of 3600 adds a single step, and the mark stays hidden until the machine is full.
    EXPECT_EQ(machine.Progress.Current(), 1);
    EXPECT_FALSE(IsMarked(Machine));

    while (!machine.Progress.IsFull()) {
        ComeBackAfter(3600);
    }
    EXPECT_TRUE(IsMarked(Machine));
    Tap(Machine);
    // The comparison of doubles is exact, and a count of 1 also rules out a second payment for the
    // same tap.
    EXPECT_EQ(std::ranges::count(Paid, machine.Config.ProfitCoef * machine.Config.Volume * Profit()), 1);
    Wait(1);
    EXPECT_FALSE(IsMarked(Machine));
    Away(3600);
    // Back at 1, which shows that the tap emptied the machine.
    EXPECT_EQ(machine.Progress.Current(), 1);
}

TEST_F(Income, AMachineThatIsNotBoughtStaysEmpty) {
    Ready();
    // The same absence brings a machine that is bought from 0 to 1.
    Away(3600);
    EXPECT_EQ(World().Building.VendingMachines.GetItem(1)->Progress.Current(), 0);
}

TEST_F(Income, TheCaretakerHidesTheMarksAndTheSubsidyPaysForWhatHeEmpties) {
    ReadyUnmanaged();
    std::vector<double> subsidies;
    const auto listening = Find("Mall/Income").Find<ProfitAccrual>()->Accrued.Subscribe([&](double amount) {
        subsidies.push_back(amount);
    });
    auto& machine = *World().Building.VendingMachines.GetItem(1);
    machine.Progress.Add(machine.Config.Volume);
    // The first subsidy comes with the machine full and nobody to empty it. It is the baseline for
    // the second.
    ASSERT_TRUE(WaitUntil([&] { return subsidies.size() == 1; }, 61));
    EXPECT_TRUE(IsMarked(Machine));

    Hire(2);
    Wait(1);
    EXPECT_FALSE(IsMarked(Machine));
    ASSERT_TRUE(WaitUntil([&] { return subsidies.size() == 2; }, 60));
    EXPECT_EQ(World().WorldTime.Minute() % 30, 0);
    EXPECT_EQ(machine.Progress.Current(), 0);
    // The second subsidy has to exceed the first by more than a tap on the full machine would pay.
    EXPECT_GT(subsidies[1] - subsidies[0], machine.Config.ProfitCoef * machine.Config.Volume * Profit());
    // The sum arrives as one payment, with the machine's share inside it.
    EXPECT_EQ(std::ranges::count(Paid, subsidies[1]), 1);
}

TEST_F(Income, TheOfficeEarnsATenthOfAMinuteTwiceAMinute) {
    Ready();
    const double before = World().Currency.Money.Value();
    const double tenth = Profit() / 10;
    // Payments come every 30 seconds, so 31 seconds hold exactly one: at a profit of 50 a minute,
    // 5.
    Wait(31);
    EXPECT_NEAR(World().Currency.Money.Value() - before, tenth, 1e-4);
}

TEST_F(Income, ACarLeavesComesBackInTimeAndPaysOnce) {
    ReadyUnmanaged();
    auto& car = BuyCar();
    Frame();
    EXPECT_EQ(CarsInSight().size(), 1);
    EXPECT_TRUE(WaitUntil([] { return CarsInSight().empty(); }, 30));

    // Skips to 30 seconds before the return, so that the drive back into the bay is played out and
    // can be checked as it ends.
    ComeBackAfter(car.DeliveryTimer.LeftTime() - 30);
    ASSERT_TRUE(WaitUntil([&] { return car.DeliveryTimer.LeftTime() < 0.1; }));
    ASSERT_EQ(CarsInSight().size(), 1);
    EXPECT_LT(glm::distance(CarsInSight()[0]->Owner().Position(), Find(Bay).Position()), 0.5F);
    // A dot product of 0.95 allows about 18 degrees between the car and its bay.
    EXPECT_GT(glm::dot(CarsInSight()[0]->Owner().Forward(), Find(Bay).Forward()), 0.95F);

    Wait(1);
    Tap(CarMarker);
    // The second tap must neither pay again nor put a second trip's time on the timer.
    Tap(CarMarker);
    EXPECT_EQ(std::ranges::count(Paid, Profit() * car.Config.MultiplierProfit), 1);
    EXPECT_LE(car.DeliveryTimer.LeftTime(), car.Config.DeliveryTime);
}

TEST_F(Income, TheDispatcherCollectsACarThatWaitsAndEveryLaterDelivery) {
    ReadyUnmanaged();
    const auto& car = BuyCar();
    Away(car.Config.DeliveryTime);
    EXPECT_TRUE(IsMarked(Bay));
    Hire(3);
    Away(car.Config.DeliveryTime);
    Wait(1);
    // One payment for the car that was already waiting when the dispatcher was hired, and one for
    // the delivery after it.
    EXPECT_EQ(std::ranges::count(Paid, Profit() * car.Config.MultiplierProfit), 2);
    EXPECT_FALSE(IsMarked(Bay));
    EXPECT_EQ(CarsInSight().size(), 1);
}

TEST_F(Income, CarsThatLeaveOrComeBackTogetherKeepApart) {
    ReadyUnmanaged();
    const auto closestUntil = [this](double seconds) {
        // Stays at 100 if two cars are never in sight together. Otherwise it is the smallest
        // distance between any two, sampled every tenth of a second.
        float closest = 100;
        for (double passed = 0; passed < seconds; passed += 0.1) {
            Wait(0.1);
            const auto cars = Find("Mall/Yard").FindAll<GameWorld::Delivery::DeliveryCar>();
            for (std::size_t i = 0; i < cars.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    closest =
                        std::min(closest, glm::distance(cars[i]->Owner().Position(), cars[j]->Owner().Position()));
                }
            }
        }
        return closest;
    };
    auto& cars = World().Building.DeliveryCars;
    for (const auto* group : {&cars.StandartGroup, &cars.PremiumGroup}) {
        for (auto& car : *group) {
            car.Purchase();
            // All cars get the same 120 seconds, so they leave together and return together. The
            // two spans watched below, 65 and 55 seconds, add up to that.
            car.DeliveryTimer.Add(120);
        }
    }
    // The bays are 3 metres apart.
    EXPECT_GT(closestUntil(65), 2.5F) << "leaving";
    EXPECT_TRUE(Find("Mall/Yard").FindAll<GameWorld::Delivery::DeliveryCar>().empty());
    EXPECT_GT(closestUntil(55), 2.5F) << "coming back";
}

TEST_F(Income, OnlyAShortStillTouchOfOneFingerIsATap) {
    ReadyUnmanaged();
    // Comes before the subscription, so it is not counted.
    Tap(Machine);
    int taps = 0;
    const auto listening = Find(Machine).Find<Zelt::Common::ISelectable>()->Selected.Subscribe([&] { ++taps; });
    auto& input = Engine::Input::Current();
    const struct {
        float Pixels;
        double Seconds;
        bool HasSecondFinger;
        int Taps;
    } cases[] = {{30, 0.25, false, 1}, {31, 0.1, false, 0}, {0, 0.35, false, 0}, {0, 0.1, true, 0}};
    // The first case passes with 30 pixels and 0.25 seconds; each of the others breaks one
    // condition: a pixel further, a tenth of a second longer, or a second finger.
    for (const auto& c : cases) {
        // Whole pixels keep the release exactly 30 or 31 pixels from the press.
        const Engine::Vector2 pixel =
            glm::floor(Engine::Camera::Main()->WorldToScreen(Find(Machine).ToWorld({0, 2, 0})));
        input.Press(0, pixel);
        Frame();
        if (c.HasSecondFinger) {
            input.Press(1, pixel);
            input.Release(1, pixel);
        }
        Wait(c.Seconds);
        input.Release(0, pixel + Engine::Vector2{c.Pixels, 0});
        Wait(2);
        // The exchange also sets the count back to 0 for the next case.
        EXPECT_EQ(std::exchange(taps, 0), c.Taps) << c.Pixels << " pixels in " << c.Seconds << " s";
    }
}

} // namespace
} // namespace Game
