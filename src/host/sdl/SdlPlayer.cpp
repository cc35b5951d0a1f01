#include "host/sdl/SdlPlayer.h"

namespace orvanta {

SdlPlayer::SdlPlayer(const App& app, Runtime& runtime, SDL_Window& window, SoundStart sound)
    : window_(window),
      renderer_(window),
      runtime_(runtime),
      input_(window, runtime_.input(), app.stageSize),
      schedule_(app.ticksPerSecond, now()) {
    runtime_.stage().setOutputSize(renderer_->outputSize());
    // Opening the audio device can take long, so it waits until the first frame is up. The mixer
    // holds what is started meanwhile.
    runtime_.mixer.setOutputConnected(sound == SoundStart::atOnce);
    runtime_.start(app);
    draw();
    runtime_.platform.log.write("first frame");
    if (sound == SoundStart::atOnce) startSound();
}

void SdlPlayer::frame() {
    handleEvents();
    if (audio_) audio_->recover(now());
    const int ticks = schedule_.takeDue(now());
    for (int i = 0; i < ticks; ++i) runtime_.tick();
    input_.update();
    // Drawing only with a tick keeps a fast mouse from costing a frame for each of its moves.
    if (ticks > 0 || !shown_) draw();
}

void SdlPlayer::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void SdlPlayer::loseRenderer() {
    renderer_.reset();
}

void SdlPlayer::renewRenderer() {
    renderer_.emplace(window_);
    redraw();
}

void SdlPlayer::startSound() {
    if (!audio_) audio_.emplace(runtime_.mixer);
}

void SdlPlayer::setActive(bool active) {
    // Older news of the focus must not overrule this.
    handleEvents();
    input_.setActive(active);
}

void SdlPlayer::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: redraw(); break;
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED:
            if (audio_) audio_->reconnect();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: renewRenderer(); break;
        case SDL_FINGERDOWN:
        case SDL_MOUSEBUTTONDOWN:
            if (blind()) return;
            break;
        default: break;
    }
    input_.handle(event);
}

void SdlPlayer::draw() {
    if (!renderer_ || (SDL_GetWindowFlags(&window_) & SDL_WINDOW_MINIMIZED) != 0) return;
    Stage& stage = runtime_.stage();
    if (shown_ == stage.revision()) return;
    awaitingPictures_ = !stage.requestPictures();
    if (awaitingPictures_) {
        redraw();
        return;
    }
    stage.setOutputSize(renderer_->outputSize());
    renderer_->present(stage);
    shown_ = stage.revision();
}

double SdlPlayer::now() const {
    return static_cast<double>(runtime_.platform.clock.milliseconds());
}

}  // namespace orvanta
