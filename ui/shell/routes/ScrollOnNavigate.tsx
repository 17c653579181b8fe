// Every navigation opens its page at the top, so its title and first fields are in sight; back
// and forward put the page where it was left. The window is what scrolls. A page coming back
// draws its content as its data arrives, so its old position is taken once the page is tall
// enough, unless the user scrolls first.
import { useEffect, useLayoutEffect } from "react";
import { useLocation, useNavigationType } from "react-router";
import { returnsToEntry, scrollMemory } from "./scrollPositions";

const memory = scrollMemory();
let currentKey = "";
// A page that never grows that tall is left where it can go.
const GIVE_UP_MS = 15000;

function restoreWhenTall(y: number): () => void {
  let done = false;
  const stop = () => {
    done = true;
    observer.disconnect();
    window.clearTimeout(timer);
    for (const type of USER_SCROLLS) window.removeEventListener(type, stop, true);
  };
  const attempt = () => {
    if (done) return;
    window.scrollTo(0, y);
    if (Math.abs(window.scrollY - y) < 2) stop();
  };
  const observer = new ResizeObserver(attempt);
  const timer = window.setTimeout(stop, GIVE_UP_MS);
  for (const type of USER_SCROLLS) window.addEventListener(type, stop, true);
  observer.observe(document.body);
  attempt();
  return stop;
}

const USER_SCROLLS = ["wheel", "keydown", "pointerdown", "touchstart"] as const;

export function ScrollOnNavigate() {
  const { key } = useLocation();
  const navigationType = useNavigationType();
  // The page being left is still the one on screen while its successor renders. Its scroll
  // event may not have come yet (the window sends it with the next frame, and a busy machine
  // or a navigation in the same moment comes first), so its position is taken here.
  if (currentKey && currentKey !== key) memory.remember(currentKey, window.scrollY);

  useEffect(() => {
    window.history.scrollRestoration = "manual";
    const onScroll = () => {
      if (currentKey) memory.remember(currentKey, window.scrollY);
    };
    window.addEventListener("scroll", onScroll, { passive: true });
    return () => window.removeEventListener("scroll", onScroll);
  }, []);

  useLayoutEffect(() => {
    currentKey = key;
    const target = returnsToEntry(navigationType) ? memory.positionOf(key) : 0;
    if (target === 0) {
      window.scrollTo(0, 0);
      return;
    }
    return restoreWhenTall(target);
  }, [key, navigationType]);

  return null;
}
