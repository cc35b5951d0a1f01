// Runs in the page before its own scripts. The game's time stands still unless a test lets it run,
// and its seed is fixed, so a slow machine plays the same game as a fast one.

window.rig = (() => {
  const requestFrame = window.requestAnimationFrame.bind(window);
  const nextFrame = () => new Promise(requestFrame);
  let now = 0;
  window.requestAnimationFrame = (callback) => requestFrame(() => callback(now));
  crypto.getRandomValues = (array) => array.fill(7);

  // A headless browser neither hides its pages nor keeps a screen awake.
  let hidden = false;
  Object.defineProperty(document, "hidden", { get: () => hidden });
  Object.defineProperty(document, "visibilityState", { get: () => (hidden ? "hidden" : "visible") });
  performance.now = () => now;
  navigator.wakeLock.request = async () => {
    rig.wakeLocks++;
    return { release() {} };
  };

  const createProcessor = BaseAudioContext.prototype.createScriptProcessor;
  BaseAudioContext.prototype.createScriptProcessor = function (...args) {
    rig.soundOutputs.push(this.state);
    const processor = createProcessor.apply(this, args);
    // Added later than the program's own handler, so that it hears what that has written.
    queueMicrotask(() => {
      processor.addEventListener("audioprocess", ({ outputBuffer }) => {
        rig.audible = outputBuffer.getChannelData(0).some((sample) => sample !== 0);
      });
    });
    return processor;
  };

  return {
    wakeLocks: 0,
    /** The state that the audio context was in, each time an output was connected to it. */
    soundOutputs: [],
    audible: false,

    /** Waits until the program has had a whole frame, which comes that much later on its clock. */
    async frame(milliseconds) {
      now += milliseconds;
      await nextFrame();
      await nextFrame();
    },

    setHidden(value) {
      hidden = value;
      document.dispatchEvent(new Event("visibilitychange"));
    },
  };
})();
