// getwell: the edition in which the Back key steps back.

#include "app/BackKeyEdition.h"
#include "app/programs/Launch.h"

int main(int argc, char** argv) {
    return game::launch(argc, argv, std::make_unique<game::BackKeyEdition>);
}
