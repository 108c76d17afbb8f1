/*
 * Checks the tank preview from table row to picture. The fixture registers model templates, fills
 * the tank, paint and decal tables on the main manager, loads a fresh profile and then builds the
 * hidden stage. Show takes a tank index and puts that row's model under the pivot, where
 * TankVisual dresses it in the materials the profile has equipped. Rotate turns the model, and
 * TankPreviewUI turns it from drags. Picture describes the current state as text, which the last
 * test reads back from a label on screen.
 */
#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/app/main_manager.h"
#include "game/preview/preview_manager.h"
#include "game/preview/preview_templates.h"
#include "game/preview/tank_preview_ui.h"
#include "game/preview/tank_visual.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "game/profile/user_data.h"
#include "tests/support/ui_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::PreviewManager;
using Corvane::TankVisual;

template <class Row>
std::vector<Row> CosmeticRows(const std::vector<std::string>& materials) {
    // Only the material name is filled in; the "Materials/" path that the tests expect is built
    // when OnSyncedRuntime imports the rows.
    std::vector<Row> rows(materials.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i].materialName = materials[i];
    return rows;
}

// Three tank rows, the last naming a model that was never made; two paints and two decals; the
// stage of "Main" and a fresh profile.
class TankPreviewTest : public testing_support::UiFixture {
protected:
    TankPreviewTest() {
        std::vector<Corvane::PlayerTankData> rows(3);
        rows[0].visualPath = "Tank_A";
        rows[1].visualPath = "Tank_B";
        rows[1].previewScale = 0.75f;
        rows[2].visualPath = "Tank_Gone";
        auto made = std::make_shared<Corvane::PlayerTankConfig>();
        // This first table serves only to make templates, so it holds just rows 0 and 1. The main
        // manager gets all three rows below, which leaves row 2 as a valid index whose model
        // cannot be found.
        made->OnSyncedRuntime({rows[0], rows[1]});
        Corvane::RegisterPreviewTankTemplates(*made);

        profile = Spawn<Corvane::UserData>("UserData");
        // Empty text gives a fresh record, so paint 0 and decal 0 are equipped unless a test
        // changes them.
        profile->SetData("");
        auto* main = Spawn<Corvane::MainManager>("MainManager");
        auto tanks = std::make_shared<Corvane::PlayerTankConfig>();
        tanks->OnSyncedRuntime(rows);
        main->_playerTankConfig = tanks;
        auto colors = std::make_shared<Corvane::PlayerTankColorConfig>();
        colors->OnSyncedRuntime(CosmeticRows<Corvane::PlayerTankColorData>({"Paint_Green", "Paint_Desert"}));
        main->_playerTankColorConfig = colors;
        auto decals = std::make_shared<Corvane::PlayerTankDecalConfig>();
        decals->OnSyncedRuntime(CosmeticRows<Corvane::DecalConfigData>({"Decal_None", "Decal_Star"}));
        main->_playerTankDecalConfig = decals;

        preview = Corvane::BuildPreviewStage();
        stage = preview->_root.Get();
        pivot = preview->_pivotTf.Get();
    }

    // A touch that goes down at `from`, moves to `to` in five even steps and lifts there.
    void DragAcross(engine::Vector2 from, engine::Vector2 to) {
        Driver().PointerDownAt(from);
        // Dragging from x 960 to 1160 reports 1000, 1040, 1080, 1120 and 1160, so the last move
        // already reaches the point where the touch lifts.
        for (int i = 1; i <= 5; ++i) Driver().PointerMoveTo(from + (to - from) * (static_cast<float>(i) / 5.0f));
        Driver().PointerUpAt(to);
    }
    // The angle is read in the range from 0 to 360, so a turn to the negative side comes back as
    // 360 minus its size. A model must be on the stage, as the pointer is not checked.
    float Turn() const { return preview->CurrentVisual()->LocalEulerAngles().y; }

    Corvane::UserData* profile = nullptr;
    PreviewManager* preview = nullptr;
    engine::GameObject* stage = nullptr;
    engine::Transform* pivot = nullptr;
};

TEST_F(TankPreviewTest, StageIsHiddenUntilShown) {
    EXPECT_FALSE(stage->ActiveSelf());
    EXPECT_EQ(preview->Picture(), "");
    // Index -1 means that no tank has been shown yet.
    EXPECT_EQ(preview->CurrentTankIndex(), -1);
}

TEST_F(TankPreviewTest, ShowingTheSameTankTwiceLoadsOnceAndTurnsItBackBothTimes) {
    preview->Show(1);
    engine::Transform* first = preview->CurrentVisual();
    ASSERT_NE(first, nullptr);
    // The turn has to be away from zero first, or the check for zero after the second Show would
    // prove nothing.
    preview->Rotate(30.0f);
    EXPECT_FLOAT_EQ(Turn(), 30.0f);

    preview->Show(1);
    Step();

    EXPECT_EQ(preview->CurrentVisual(), first);
    EXPECT_EQ(pivot->ChildCount(), 1);
    EXPECT_FLOAT_EQ(Turn(), 0.0f);
    EXPECT_TRUE(stage->ActiveSelf());
}

TEST_F(TankPreviewTest, AnotherTankReplacesTheModelWithItsScaleOnThePreviewLayer) {
    preview->Show(0);
    // The Ref tests false once its object is destroyed, so the old model can be checked after the
    // frame without touching a dead pointer.
    engine::Ref<engine::Transform> first(preview->CurrentVisual());
    preview->Show(1);
    Step();

    EXPECT_FALSE(first);
    ASSERT_EQ(pivot->ChildCount(), 1);
    engine::Transform* model = preview->CurrentVisual();
    EXPECT_EQ(model->Parent(), pivot);
    EXPECT_EQ(model->gameObject()->Name(), "Tank_B(Clone)");
    EXPECT_EQ(model->LocalScale(), engine::Vector3(0.75f));
    EXPECT_EQ(model->gameObject()->Layer(), Corvane::kPreviewLayer);
    // The layer has to reach the children too, not only the root of the model, so a child is
    // checked by name.
    EXPECT_EQ(model->Find("Turret")->gameObject()->Layer(), Corvane::kPreviewLayer);
}

TEST_F(TankPreviewTest, HidingKeepsTheModelForTheNextOpening) {
    preview->Show(0);
    engine::Transform* model = preview->CurrentVisual();
    preview->Hide();
    Step();

    EXPECT_FALSE(stage->ActiveSelf());
    // Hiding switches off the stage but leaves the model under it, so showing the same tank again
    // returns the same object.
    EXPECT_EQ(preview->CurrentVisual(), model);
    preview->Show(0);
    EXPECT_EQ(preview->CurrentVisual(), model);
}

TEST_F(TankPreviewTest, MissingModelOpensAnEmptyStageThatDoesNotTurnAndTheNextTankFollows) {
    preview->Show(0);
    // Tank 0 comes first so that there is a model to remove: a failed load must clear the stage
    // and not leave the previous tank standing there.
    preview->Show(2);
    // Rotating with no model on the stage must do nothing.
    preview->Rotate(45.0f);
    Step();

    EXPECT_TRUE(stage->ActiveSelf());
    EXPECT_EQ(preview->CurrentVisual(), nullptr);
    EXPECT_EQ(pivot->ChildCount(), 0);
    // An opened stage without a model reads "no model", while a stage that was never shown reads
    // as empty text.
    EXPECT_EQ(preview->Picture(), "no model");

    preview->Show(1);
    ASSERT_NE(preview->CurrentVisual(), nullptr);
    EXPECT_EQ(preview->CurrentVisual()->gameObject()->Name(), "Tank_B(Clone)");
}

TEST_F(TankPreviewTest, TankOutsideTheTableOpensAnEmptyStage) {
    // The table has three rows, so 7 finds no row at all, unlike index 2, whose row exists but
    // whose model does not. Both open the stage empty.
    preview->Show(7);

    EXPECT_TRUE(stage->ActiveSelf());
    EXPECT_EQ(preview->CurrentVisual(), nullptr);
    EXPECT_TRUE(log().Contains("index out of range: 7"));
}

TEST_F(TankPreviewTest, ModelWearsTheEquippedPaintAndDecalAndFollowsChanges) {
    // The paint is equipped before the model exists, so it has to be read from the profile when
    // the model is loaded.
    profile->SetTankColorIndex(1);
    preview->Show(0);

    EXPECT_EQ(preview->Picture(),
              "Tank_A(Clone) scale 1.00 turn 0.00 paint Materials/Paint_Desert decal Materials/Decal_None");

    // These changes arrive while the tank is on the stage and must reach it without another Show.
    profile->SetTankDecalIndex(1);
    profile->SetTankColorIndex(0);
    auto* visual = preview->CurrentVisual()->gameObject()->GetComponent<TankVisual>();
    // Paint goes to each renderer in this list. The decal has its own renderer outside it, so the
    // two materials never overwrite each other.
    for (const auto& renderer : visual->_renderers) EXPECT_EQ(renderer->SharedMaterialName(), "Materials/Paint_Green");
    EXPECT_EQ(visual->_decalRenderer->SharedMaterialName(), "Materials/Decal_Star");
}

TEST_F(TankPreviewTest, HiddenModelFollowsEquippedPaintWhenShownAgain) {
    preview->Show(0);
    preview->Hide();
    // The paint changes while the stage is hidden. Show then reuses the kept model, so the new
    // paint cannot come from a fresh load.
    profile->SetTankColorIndex(1);
    preview->Show(0);

    auto* visual = preview->CurrentVisual()->gameObject()->GetComponent<TankVisual>();
    EXPECT_EQ(visual->_renderers.front()->SharedMaterialName(), "Materials/Paint_Desert");
}

// The drag area and the stage's picture, as the shop lays them out.
TEST_F(TankPreviewTest, DragsTurnTheModelByDirectionAndThePictureShowsIt) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* area = MakeImage("PreviewArea", canvas->transform(), {960.0f, 600.0f}, {800.0f, 500.0f});
    auto* drag = area->gameObject()->AddComponent<Corvane::TankPreviewUI>();
    drag->_speed = 6.0f;
    engine::GameObject* picture =
        MakeRect("Picture", canvas->transform(), {960.0f, 100.0f}, {800.0f, 80.0f})->gameObject();
    picture->AddComponent<engine::Label>();
    picture->AddComponent<Corvane::PreviewPicture>();
    preview->Show(0);
    Step();
    EXPECT_FLOAT_EQ(Turn(), 0.0f);  // no drag, no turn

    DragAcross({960.0f, 600.0f}, {1160.0f, 600.0f});
    const float right = Turn();
    // Showing the same tank again resets its turn to zero, so the left drag is measured from the
    // same start as the right one.
    preview->Show(0);
    DragAcross({960.0f, 600.0f}, {760.0f, 600.0f});
    const float left = Turn();

    // Drags of the same length: one turns by a positive angle, the other by its negative.
    EXPECT_GT(right, 0.0f);
    // The upper bound tells a positive turn from a wrapped negative one: -30 degrees would read
    // 330 and fail here.
    EXPECT_LT(right, 180.0f);
    EXPECT_NEAR(left, 360.0f - right, 1e-3f);
    // The label gets one more frame to take over the turn left by the last drag.
    Step();
    EXPECT_NE(
        Driver().ScreenDump().find("Picture: Label \"Tank_A(Clone) scale 1.00 turn " + fmt::format("{0:.2f}", left)),
        std::string::npos)
        << Driver().ScreenDump();
}

}  // namespace
