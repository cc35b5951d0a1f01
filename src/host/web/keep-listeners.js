// Emscripten takes every listener off a canvas whose graphics context is deleted. SDL's window
// outlives its renderer, and would be deaf to the pointer after a lost context.
JSEvents.removeAllHandlersOnTarget = () => {};
