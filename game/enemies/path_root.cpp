/*
 * Detaches the path holder from its enemy at Start.
 */
#include "game/enemies/path_root.h"

#include "engine/core/transform.h"

namespace Corvane {

void PathRoot::Start() { transform()->SetParent(nullptr, true); }

}  // namespace Corvane
