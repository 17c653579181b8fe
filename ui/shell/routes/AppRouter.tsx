// The router of the pages. Client-side navigation changes the page's path through the history
// API; a web view that refuses that (a document whose origin is held to its own path) gets a
// router that keeps the history in memory, so the program still moves between its pages.
import type { ReactNode } from "react";
import { BrowserRouter, MemoryRouter } from "react-router";

function historyTakesOtherPaths(): boolean {
  const { pathname, search, hash } = window.location;
  try {
    window.history.replaceState(window.history.state, "", pathname === "/" ? "/index.html" : "/");
    window.history.replaceState(window.history.state, "", pathname + search + hash);
    return true;
  } catch {
    return false;
  }
}

const useBrowserHistory = historyTakesOtherPaths();

export function AppRouter({ children }: { children: ReactNode }) {
  if (useBrowserHistory) return <BrowserRouter>{children}</BrowserRouter>;
  console.warn("the web view refuses path changes: the pages keep their history in memory");
  const { pathname, search, hash } = window.location;
  return <MemoryRouter initialEntries={[pathname + search + hash]}>{children}</MemoryRouter>;
}
