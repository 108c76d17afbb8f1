/*
 * Places cards by child index with fixed arithmetic, so a row has to be laid out again after its
 * children or the card width change.
 */
#include "game/screens/shop_card_row.h"

#include "engine/ui/rect_transform.h"

namespace Corvane {

void LayOutCardRow(engine::RectTransform& content, float cardWidth) {
    content.SetAnchorMin({0.0f, 0.5f});
    content.SetAnchorMax({0.0f, 0.5f});
    content.SetPivot({0.0f, 0.5f});
    const int count = content.ChildCount();
    for (int i = 0; i < count; ++i) {
        auto* card = dynamic_cast<engine::RectTransform*>(content.GetChild(i));
        if (card == nullptr) continue;
        card->SetAnchorMin({0.0f, 0.5f});
        card->SetAnchorMax({0.0f, 0.5f});
        // The half step lands mid-slot: at 280 pixels, children 0, 1 and 2 go to 140, 420 and 700,
        // and the content becomes 840 wide.
        card->SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * cardWidth, 0.0f});
    }
    content.SetSizeDelta({static_cast<float>(count) * cardWidth, content.SizeDelta().y});
}

}  // namespace Corvane
