#pragma once

#include "engine/Runtime.h"

namespace game {

class Edition;
class Game;
class Pause;

/// The application: shows the splash, reads the setup file, starts the game, and from then on
/// decides what going to the background means. Make one, then run the runtime.
class Main : public engine::Object {
public:
    Main(engine::Runtime& runtime, Edition& edition);
    ~Main() override;

private:
    void showSplash();
    void removeSplash();
    void startServices();
    void startGame();

    void activate();
    void deactivate();
    void pause();
    void resume();

    engine::Runtime& runtime_;
    Edition& edition_;
    engine::Ref<engine::Node> splash_;
    engine::Ref<Game> game_;
    /// Made at the first pause. From then on only a tap on it resumes the game.
    engine::Ref<Pause> pause_;
};

}  // namespace game
