#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Corvane {

enum class ETabType : int32_t { Tank = 0, Paint = 1, Decal = 2 };

// "ShopPopup": the equipped tank's name, upgrade level and step pips over the preview stage, and
// three tabs (tank upgrades, paints, decals). Built once and reused: the chosen tab stays selected
// across openings, and every opening refreshes the header. While the tutorial is at Upgrade the
// back button does nothing. Closing hides the preview.
class ShopPopup final : public Mosskit::BaseUIView {
public:
    struct TabData {
        ETabType tabType = ETabType::Tank;
        engine::Ref<engine::Button> selectButton;
        engine::Ref<engine::GameObject> content;         // the tab's page
        engine::Ref<engine::GameObject> selectedButton;  // the tab's highlighted look
    };

    // Editor settings.
    engine::Ref<engine::Label> _tankDisplayNameTMP;
    engine::Ref<engine::Label> _upgradeLevelTMP;
    engine::Ref<engine::Label> _tankProgressTMP;
    std::vector<engine::Ref<engine::GameObject>> _progressItems;  // the step pips, in order
    engine::Ref<engine::Button> _backButton;
    std::vector<TabData> _tabDatas;

    void SelectTab(ETabType tabType);

    void OnOpen() override;
    void OnClose() override;

protected:
    void Awake() override;

private:
    void OnBackClicked();
    void OnTankIndexChanged(int32_t index);
    void OnUpgradeLevelChanged(int32_t level);
    void OnUpgradeProgressChanged(int32_t progress);
};

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::ETabType, Tank, Paint, Decal);
