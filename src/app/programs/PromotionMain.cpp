// getwell-promo: the edition with the promotion banner and the analytics.

#include "app/programs/Launch.h"
#include "app/promotion/PromotionEdition.h"

int main(int argc, char** argv) {
    return game::launch(argc, argv, std::make_unique<game::PromotionEdition>);
}
