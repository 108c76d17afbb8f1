/*
 * Checks the player's profile: its defaults, change events, money arithmetic, day check and saved
 * text. SetData replaces the whole record from text without raising events, and OnAllDataLoaded
 * then brings the shown money up to the real amount. Property setters raise a static event and
 * mark the profile as changed, but only when the value differs. The shown money is separate from
 * the saved record and never marks it. GetData refuses to produce text until SetData has been
 * called.
 */
#include "game/profile/user_data.h"

#include "engine/platform/date_time.h"
#include "framework/save/save_manager.h"
#include "tests/support/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Corvane::ETutorialState;
using Corvane::UserData;
using Values = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using engine::DateTime;
using engine::DateTimeKind;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
// Compared as whole text, so the field order and the lack of spaces count too. Index 0 is in both
// unlocked lists, because the default paint and decal are owned from the start.
const std::string kFresh =
    R"({"lastCheckDay":-1,"levelIndex":0,"tankIndex":0,"currency":0,"upgradeLevel":1,"upgradeProgress":0,)"
    R"("tutorialState":0,"tankColorIndex":0,"tankColorUnlockedIndexes":[0],"tankDecalIndex":0,)"
    R"("tankDecalUnlockedIndexes":[0]})";

class UserDataTest : public testing_support::DataFolderFixture {
protected:
    // The profile is spawned but not loaded, since the last test depends on that state. The other
    // tests load it themselves.
    UserDataTest() { profile = Spawn<UserData>("UserData"); }

    // Loaded from a saved record that matches a fresh one, so nothing is marked as changed.
    void LoadSaved(const std::string& text = "{}") {
        // The two calls follow the order of a real load: first the record, then the step that
        // synchronises the shown money with it.
        profile->SetData(text);
        profile->OnAllDataLoaded();
    }

    UserData* profile = nullptr;
};

TEST_F(UserDataTest, FreshRecordHasTheDefaultsAndIsMarkedChanged) {
    // Empty text stands for a first start and leaves the profile marked as changed. Text that
    // cannot be read also gives a fresh record, but without the mark.
    profile->SetData("");

    EXPECT_EQ(profile->LevelIndex(), 0);
    EXPECT_EQ(profile->TankIndex(), 0);
    EXPECT_EQ(profile->Currency(), 0);
    EXPECT_EQ(profile->UpgradeLevel(), 1);
    EXPECT_EQ(profile->UpgradeProgress(), 0);
    EXPECT_EQ(profile->TutorialState(), ETutorialState::Shoot);
    EXPECT_EQ(profile->TankColorIndex(), 0);
    EXPECT_EQ(profile->TankDecalIndex(), 0);
    EXPECT_TRUE(profile->IsTankColorUnlocked(0));
    EXPECT_TRUE(profile->IsTankDecalUnlocked(0));
    EXPECT_FALSE(profile->IsTankColorUnlocked(1));
    EXPECT_TRUE(profile->DataChanged());
    EXPECT_EQ(profile->SaveKey(), "UserData");
    EXPECT_EQ(profile->GetData(), kFresh);
}

TEST_F(UserDataTest, PropertyWritesMarkTheProfileAndRaiseTheirEventOnlyOnChange) {
    // Each property is wrapped in the same three functions, so one loop can put all of them
    // through the same checks.
    struct Case {
        const char* name;
        std::function<int32_t(const UserData&)> read;
        std::function<void(UserData&, int32_t)> write;
        std::function<void(Values&)> subscribe;
    };
    const Case cases[] = {
        {"LevelIndex", [](const UserData& p) { return p.LevelIndex(); },
         [](UserData& p, int32_t v) { p.SetLevelIndex(v); },
         [](Values& seen) { UserData::OnLevelIndexChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
        {"TankIndex", [](const UserData& p) { return p.TankIndex(); },
         [](UserData& p, int32_t v) { p.SetTankIndex(v); },
         [](Values& seen) { UserData::OnTankIndexChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
        {"Currency", [](const UserData& p) { return p.Currency(); }, [](UserData& p, int32_t v) { p.SetCurrency(v); },
         [](Values& seen) { UserData::OnCurrencyChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
        {"UpgradeLevel", [](const UserData& p) { return p.UpgradeLevel(); },
         [](UserData& p, int32_t v) { p.SetUpgradeLevel(v); },
         [](Values& seen) { UserData::OnUpgradeLevelChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
        {"UpgradeProgress", [](const UserData& p) { return p.UpgradeProgress(); },
         [](UserData& p, int32_t v) { p.SetUpgradeProgress(v); },
         [](Values& seen) { UserData::OnUpgradeProgressChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
        {"TutorialState", [](const UserData& p) { return static_cast<int32_t>(p.TutorialState()); },
         [](UserData& p, int32_t v) { p.SetTutorialState(static_cast<ETutorialState>(v)); },
         [](Values& seen) {
             // The enum is converted to a number so that its events fit the same list type as the
             // others.
             UserData::OnTutorialChanged.Add([&seen](ETutorialState v) { seen.push_back(static_cast<int32_t>(v)); });
         }},
        {"TankColorIndex", [](const UserData& p) { return p.TankColorIndex(); },
         [](UserData& p, int32_t v) { p.SetTankColorIndex(v); },
         [](Values& seen) { UserData::OnTankColorIndexChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
        {"TankDecalIndex", [](const UserData& p) { return p.TankDecalIndex(); },
         [](UserData& p, int32_t v) { p.SetTankDecalIndex(v); },
         [](Values& seen) { UserData::OnTankDecalIndexChanged.Add([&seen](int32_t v) { seen.push_back(v); }); }},
    };
    LoadSaved();
    std::vector<Values> seenPerCase(std::size(cases));  // outlives every subscription
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Values& seen = seenPerCase[i];
        c.subscribe(seen);
        // The previous case left the mark set, and it has to be cleared before the write below can
        // show that it does not set it.
        profile->SetDataChanged(false);

        // Writing back the current value must raise no event and leave the mark alone.
        c.write(*profile, c.read(*profile));
        EXPECT_TRUE(seen.empty());
        EXPECT_FALSE(profile->DataChanged());

        // Adding 2 gives a different value in each case: the level goes from 1 to 3, and the
        // tutorial state from 0 to 2, which is still below Complete at 3.
        const int32_t next = c.read(*profile) + 2;
        c.write(*profile, next);
        EXPECT_EQ(c.read(*profile), next);
        EXPECT_EQ(seen, Values{next});
        EXPECT_TRUE(profile->DataChanged());
    }
}

TEST_F(UserDataTest, MoneyAddedWithoutSyncLeavesTheShownMoneyUntilSynchronised) {
    LoadSaved();
    Values money, shown;
    UserData::OnCurrencyChanged.Add([&](int32_t v) { money.push_back(v); });
    UserData::OnDisplayCurrencyChanged.Add([&](int32_t v) { shown.push_back(v); });

    // With false as the second argument the real amount changes at once, while the shown one waits
    // for SyncDisplayCurrency.
    profile->AddCurrency(50, false);
    EXPECT_EQ(money, Values{50});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(profile->DisplayCurrency(), 0);

    profile->SyncDisplayCurrency();
    EXPECT_EQ(shown, Values{50});

    // 50 - 80 = -30. Spending synchronises the shown money by itself, so both lists get the new
    // amount.
    profile->SpendCoin(80);  // nothing stops money from going negative
    EXPECT_EQ(money, (Values{50, -30}));
    EXPECT_EQ(shown, (Values{50, -30}));

    profile->SetDataChanged(false);
    // The second identical write raises no event, so 7 appears once. The shown money is not part
    // of the saved record, so the profile stays unmarked.
    profile->SetDisplayCurrency(7);
    profile->SetDisplayCurrency(7);
    EXPECT_EQ(shown, (Values{50, -30, 7}));
    EXPECT_FALSE(profile->DataChanged());
}

TEST_F(UserDataTest, MoneySaturatesAtThe32BitRange) {
    struct Case {
        const char* why;
        int32_t start;
        std::function<void(UserData&)> change;
        int32_t expected;
    };
    // Sums past either end stop at that end. Spending the lowest amount is the awkward case,
    // because its negation, 2147483648, does not fit in 32 bits; the result must stop at
    // 2147483647 and not wrap round. Adding that same amount to -1 stops at the bottom.
    const Case cases[] = {
        {"add past the top", kMax - 5, [](UserData& p) { p.AddCurrency(10); }, kMax},
        {"add at the top", kMax, [](UserData& p) { p.AddCurrency(kMax); }, kMax},
        {"spend past the bottom", kMin + 5, [](UserData& p) { p.SpendCoin(10); }, kMin},
        {"spend the lowest amount", 0, [](UserData& p) { p.SpendCoin(kMin); }, kMax},
        {"add the lowest amount", -1, [](UserData& p) { p.AddCurrency(kMin); }, kMin},
        {"within the range", 100, [](UserData& p) { p.AddCurrency(-150); }, -50},
    };
    LoadSaved();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        profile->SetCurrency(c.start);
        c.change(*profile);
        EXPECT_EQ(profile->Currency(), c.expected);
        // The shown money must stop at the same limit as the real amount.
        EXPECT_EQ(profile->DisplayCurrency(), c.expected);
    }
}

TEST_F(UserDataTest, UnlockingAnOwnedIndexAppendsItAgainAndRaisesTheListEventAgain) {
    LoadSaved();
    int colors = 0, decals = 0;
    UserData::OnTankColorUnlockedIndexesChanged.Add([&] { ++colors; });
    UserData::OnTankDecalUnlockedIndexesChanged.Add([&] { ++decals; });

    // Unlocking does not look for the index first: two calls turn [0] into [0,2,2] and raise the
    // event twice.
    profile->UnlockTankColor(2);
    profile->UnlockTankColor(2);
    // A fresh profile already owns decal 0, so this single call is itself a repeat and gives
    // [0,0].
    profile->UnlockTankDecal(0);

    EXPECT_EQ(colors, 2);
    EXPECT_EQ(decals, 1);
    EXPECT_TRUE(profile->IsTankColorUnlocked(2));
    EXPECT_TRUE(profile->DataChanged());
    const std::string data = profile->GetData();
    EXPECT_NE(data.find(R"("tankColorUnlockedIndexes":[0,2,2])"), std::string::npos);
    EXPECT_NE(data.find(R"("tankDecalUnlockedIndexes":[0,0])"), std::string::npos);
}

TEST_F(UserDataTest, NewDayIsRaisedOncePerLocalDay) {
    LoadSaved();
    int newDays = 0;
    UserData::OnNewDay.Add([&] { ++newDays; });

    engine::SystemClock::SetFakeNow(DateTime(2026, 3, 14, 9, 30, 0, DateTimeKind::Local));
    // The fresh record holds -1 as its last checked day, which matches no real date, so the first
    // check counts as a new day.
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 1);
    EXPECT_TRUE(profile->DataChanged());
    // The day is stored as the number of whole days since 1 January of year 1: 739616 up to the
    // start of 2026, plus 59 for January and February, plus 13 gives 739688.
    EXPECT_NE(profile->GetData().find(R"("lastCheckDay":739688,)"), std::string::npos);

    profile->SetDataChanged(false);
    // More than fourteen hours later the date is still the same, so there is no event and nothing
    // to save.
    engine::SystemClock::SetFakeNow(DateTime(2026, 3, 14, 23, 59, 0, DateTimeKind::Local));
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 1);
    EXPECT_FALSE(profile->DataChanged());

    // Only two minutes after the previous check, but past midnight: the calendar date decides, not
    // the time that has passed.
    engine::SystemClock::SetFakeNow(DateTime(2026, 3, 15, 0, 1, 0, DateTimeKind::Local));
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 2);

    // A saved day that is today: no new day.
    LoadSaved(R"({"lastCheckDay":739689})");
    // The clock still stands at 15 March, which is day 739689, the same as the day just loaded.
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 2);
}

TEST_F(UserDataTest, SavedRecordReplacesTheProfileWithoutEventsOrMarking) {
    LoadSaved();
    profile->SetLevelIndex(9);
    // Setting the level marked the profile, so the mark is cleared to show that SetData adds none
    // of its own.
    profile->SetDataChanged(false);
    int events = 0;
    UserData::OnLevelIndexChanged.Add([&](int32_t) { ++events; });
    UserData::OnCurrencyChanged.Add([&](int32_t) { ++events; });

    // Fields left out of the text take their fresh values and do not keep the old ones, as the
    // upgrade level below shows.
    profile->SetData(R"({"levelIndex":4,"currency":120,"tutorialState":3,"tankColorUnlockedIndexes":[0,5]})");

    EXPECT_EQ(events, 0);
    EXPECT_FALSE(profile->DataChanged());
    EXPECT_EQ(profile->LevelIndex(), 4);
    EXPECT_EQ(profile->Currency(), 120);
    EXPECT_EQ(profile->TutorialState(), ETutorialState::Complete);
    EXPECT_EQ(profile->UpgradeLevel(), 1);  // absent: the fresh record's value
    EXPECT_TRUE(profile->IsTankColorUnlocked(5));
    // The real amount is already 120, but the shown money stays at 0 until OnAllDataLoaded runs
    // below and raises its event.
    EXPECT_EQ(profile->DisplayCurrency(), 0);

    int shown = 0;
    UserData::OnDisplayCurrencyChanged.Add([&](int32_t v) { shown = v; });
    profile->OnAllDataLoaded();
    EXPECT_EQ(shown, 120);
}

TEST_F(UserDataTest, NullListsReadAsTheFreshListsAndAnEmptyListStaysEmpty) {
    // A null list is treated as absent and becomes [0], while an empty list is a real value under
    // which not even the default is owned.
    LoadSaved(R"({"tankColorUnlockedIndexes":null,"tankDecalUnlockedIndexes":[]})");
    EXPECT_TRUE(profile->IsTankColorUnlocked(0));
    EXPECT_FALSE(profile->IsTankDecalUnlocked(0));

    // The roles are swapped here, so both lists are checked for null. A list that is present is
    // taken as it is, without index 0 being added.
    LoadSaved(R"({"tankColorUnlockedIndexes":[3],"tankDecalUnlockedIndexes":null})");
    EXPECT_FALSE(profile->IsTankColorUnlocked(0));
    EXPECT_TRUE(profile->IsTankColorUnlocked(3));
    EXPECT_TRUE(profile->IsTankDecalUnlocked(0));
    EXPECT_FALSE(profile->DataChanged());
}

TEST_F(UserDataTest, TextThatIsNotARecordIsLoggedAndGivesAFreshUnmarkedProfile) {
    // The first two cannot be parsed, while the last three are valid JSON but not an object. All
    // of them must be handled alike.
    const char* texts[] = {"not json", R"({"levelIndex":)", "[1,2]", "null", "42"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A level of 7 is loaded first so that any value surviving the failed load would show up
        // in the comparison with the fresh record.
        LoadSaved(R"({"levelIndex":7})");
        log().Clear();

        profile->SetData(text);

        EXPECT_EQ(profile->GetData(), kFresh);
        EXPECT_FALSE(profile->DataChanged());
        EXPECT_EQ(log().Messages(engine::LogLevel::Error),
                  Texts{"[UserData] The saved profile cannot be read; it starts from a fresh record"});
    }
}

TEST_F(UserDataTest, ProfileThatWasNeverLoadedCannotBeSaved) {
    // Nothing has called SetData yet, so there is no loaded record to write out.
    EXPECT_THROW(profile->GetData(), std::logic_error);

    auto* manager = Spawn<Mosskit::SaveManager>("SaveManager");
    Mosskit::SaveManager::RegisterSaveData(profile);
    // A change made before loading does not count as a load, so the save below must still be
    // refused.
    profile->SetLevelIndex(3);  // reads and writes work on a fresh record until the load
    EXPECT_EQ(profile->LevelIndex(), 3);

    EXPECT_FALSE(manager->Save());
    // The refusal comes before anything is written, so not even the folder is created.
    EXPECT_FALSE(FileExists("Save"));
    EXPECT_EQ(log().Messages(), Texts{"[SaveManager] UserData has no record before the save is loaded"});
}

}  // namespace
