// What the page holds that outlives a screen if its cleanup is missing: listeners on the
// window and the document, intervals, pending timeouts and live resize or mutation
// observers, counted from the moment the census is installed, and the elements in the
// document. A count that climbs round after round while the screens come and go is a
// listener, timer or observer that nobody takes away.

// In the page: wraps the registering functions once; later calls find it installed.
const INSTALL = `
  if (window.__census) return true;
  const census = { listeners: new Set(), intervals: new Set(), timeouts: new Set(), observers: new Map() };
  const globalTarget = (target) => target === window || target === document;
  const key = (type, listener, options) =>
    [type, listener, typeof options === "boolean" ? options : !!options?.capture];
  const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
  const add = EventTarget.prototype.addEventListener;
  const remove = EventTarget.prototype.removeEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    if (globalTarget(this) && listener) {
      const entry = key(type, listener, options);
      if (![...census.listeners].some((e) => e.target === this && same(e.key, entry))) census.listeners.add({ target: this, key: entry });
    }
    return add.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    if (globalTarget(this)) {
      const entry = key(type, listener, options);
      for (const e of census.listeners) if (e.target === this && same(e.key, entry)) census.listeners.delete(e);
    }
    return remove.call(this, type, listener, options);
  };
  const { setInterval: every, clearInterval: stopEvery, setTimeout: later, clearTimeout: stopLater } = window;
  window.setInterval = (...args) => { const id = every(...args); census.intervals.add(id); return id; };
  window.clearInterval = (id) => { census.intervals.delete(id); stopEvery(id); };
  window.setTimeout = (callback, ...rest) => {
    if (typeof callback !== "function") return later(callback, ...rest);
    const id = later((...args) => { census.timeouts.delete(id); callback(...args); }, ...rest);
    census.timeouts.add(id);
    return id;
  };
  window.clearTimeout = (id) => { census.timeouts.delete(id); stopLater(id); };
  const watched = (observer) => census.observers.get(observer) ?? census.observers.set(observer, new Set()).get(observer);
  for (const name of ["ResizeObserver", "MutationObserver"]) {
    const Base = window[name];
    window[name] = class extends Base {
      observe(target, ...rest) { watched(this).add(target); return super.observe(target, ...rest); }
      // An observer left with nothing to watch is garbage, whether disconnected or not.
      unobserve(target) { watched(this).delete(target); if (!watched(this).size) census.observers.delete(this); return super.unobserve(target); }
      disconnect() { census.observers.delete(this); return super.disconnect(); }
    };
  }
  window.__census = census;
  return true;`;

const READ = `
  const c = window.__census;
  return c && { elements: document.getElementsByTagName("*").length, listeners: c.listeners.size,
                intervals: c.intervals.size, timeouts: c.timeouts.size, observers: c.observers.size };`;

export const CENSUS_KEYS = ["elements", "listeners", "intervals", "timeouts", "observers"];

export const installCensus = (window) => window.script(INSTALL);

/** The counts now; null when the page cannot answer (it is reloading, or busy past the limit). */
export async function readCensus(window) {
  return Promise.race([window.script(READ), new Promise((settle) => setTimeout(settle, 10_000, null))]).catch(() => null);
}
