// Measuring waits for the print font: rows measured in a fallback font wrap differently.
import { useEffect, useState } from "react";

export const PRINT_FONT_FAMILY = "Vazirmatn Variable";

/** A font that never arrives (missing file, no font API) must not hold the page forever. */
const FONT_WAIT_LIMIT_MS = 4000;

export function fontsLoaded(family: string = PRINT_FONT_FAMILY): Promise<void> {
  const fonts = typeof document === "undefined" ? undefined : document.fonts;
  if (!fonts) return Promise.resolve();
  const loaded = Promise.all([fonts.load(`16px "${family}"`), fonts.load(`bold 16px "${family}"`)])
    .then(() => fonts.ready)
    .then(() => undefined)
    .catch(() => undefined);
  const limit = new Promise<void>((resolve) => setTimeout(resolve, FONT_WAIT_LIMIT_MS));
  return Promise.race([loaded, limit]);
}

export function useFontsReady(family: string = PRINT_FONT_FAMILY): boolean {
  const [ready, setReady] = useState(false);
  useEffect(() => {
    let live = true;
    void fontsLoaded(family).then(() => {
      if (live) setReady(true);
    });
    return () => {
      live = false;
    };
  }, [family]);
  return ready;
}
