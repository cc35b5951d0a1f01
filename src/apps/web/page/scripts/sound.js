/** The mixer's own rate. The browser converts it off the main thread, which SDL would not. */
const sampleRate = 44100;

/**
 * A browser plays sound only after a tap or a key. At the first one this makes the audio context
 * that SDL is going to use, and calls `onRunning` when it runs. Later ones wake it if the system has
 * put it to sleep.
 */
export function unlockSound(program, onRunning) {
  if (!window.AudioContext) return;
  const wake = () => {
    program.SDL2 ??= {};
    program.SDL2.audioContext ??= new AudioContext({ sampleRate });
    program.SDL2.audioContext.resume().then(onRunning, () => {});
  };
  for (const type of ["touchend", "mouseup", "keydown"]) addEventListener(type, wake, true);
}
