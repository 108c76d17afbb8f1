#include "framework/core/app_review_manager.h"

#include "engine/platform/application.h"

namespace Mosskit {

void AppReviewManager::RateAndReview(std::string_view appStoreId) { DirectlyOpen(appStoreId); }

void AppReviewManager::DirectlyOpen(std::string_view) {
    engine::Application::OpenURL(_storeAddress + "/store/apps/details?id=" + engine::Application::Identifier());
}

}  // namespace Mosskit
