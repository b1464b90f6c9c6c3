#pragma once

#include "app/promotion/TovaAnalytics.h"
#include "game/core/Edition.h"

namespace game {

/// The edition with a banner and usage events, and without the Back key.
class PromotionEdition : public Edition {
public:
    /// Without a service, the events are only written to the trace log.
    PromotionEdition() : analytics_(noService_) {}
    explicit PromotionEdition(AnalyticsService& service) : analytics_(service) {}

    bool isPromotion() const override { return true; }
    void startSession() override;
    void logEvent(std::string_view name) override;

private:
    AnalyticsService noService_;
    TovaAnalytics analytics_;
};

}  // namespace game
