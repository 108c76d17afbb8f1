#pragma once

namespace engine {
class RectTransform;
}

namespace Corvane {

// The shop's scroll lists are rows: lays the content's children out left to right, each
// `cardWidth` pixels wide and centred on its slot, from the content's left edge, and widens the
// content to hold them all, so the scroll view can bring any card into its viewport.
void LayOutCardRow(engine::RectTransform& content, float cardWidth);

}  // namespace Corvane
