/*
 * Builds the services on the host's platform and runs them in a fixed order on each tick.
 */
#include "runtime/Runtime.h"

#include "runtime/input/Input.h"

namespace orvanta {

Runtime::Runtime(const App& app, const Platform& host, std::uint64_t seed)
    : platform(host),
      random(seed),
      timers(host.clock),
      links(host.browser, host.loader),
      mixer(host.assets, app.pack),
      fonts(host.assets, app.fonts),
      pictures(host.assets, app.pack),
      stage_(std::make_shared<Stage>(app.stageSize)),
      input_(std::make_unique<Input>(*stage_, fonts, host.clipboard)) {}

Runtime::~Runtime() {
    // The stage is shared and might outlive this object, so it is emptied here, while the services
    // still exist.
    stage_->removeChildren();
}

void Runtime::start(const App& app) {
    if (app.makeDocument) stage_->addChild(app.makeDocument(*this));
    // Taken after the document is made, so that the time this took does not count in the first
    // tick.
    lastTick_ = platform.clock.milliseconds();
    tick();
}

void Runtime::tick() {
    const std::int64_t now = platform.clock.milliseconds();
    const double seconds = static_cast<double>(now - lastTick_) / 1000;
    lastTick_ = now;

    platform.loader.poll();
    mixer.startArrived();
    timers.fireDue();
    stage_->tick(seconds);
    input_->refreshHover();
}

}  // namespace orvanta
