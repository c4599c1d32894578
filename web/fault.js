// A WebAssembly trap (division by zero, a bad memory access, unreachable
// code) ends the program's code where it happened; the program's own fault
// handlers then get it as the signal a native process would have received,
// and show the error screen. Included in the page and in the node program.
Module['zvTrapSignal'] = function (error) {
  var text = String(error && error.message);
  if (/divide by zero|integer overflow|float unrepresentable/.test(text)) return 8;  // SIGFPE
  if (/unreachable/.test(text)) return 4;                                           // SIGILL
  if (/Aborted/.test(text)) return 6;                                               // SIGABRT
  return 11;                                                                        // SIGSEGV
};
Module['zvTrapped'] = false;
Module['zvTrap'] = function (error) {
  if (Module['zvTrapped']) return false;  // a fault while the screen is shown ends the program
  Module['zvTrapped'] = true;
  // Straight to the export: an asynchronous ccall would keep the runtime
  // alive until raise returns, and the handler ends the program instead.
  Module['_raise'](Module['zvTrapSignal'](error));
  return true;
};
Module['quit'] = function (status, toThrow) {
  if (toThrow instanceof WebAssembly.RuntimeError && Module['zvTrap'](toThrow)) return;
  if (typeof process === 'object' && typeof window !== 'object') process.exit(status);
  throw toThrow;
};
