// The in-app help content: every page's section, the general section and the page lookup
// that the frame's help bubble reads.
import type { HelpSection } from "../shell/help/helpTypes";
import { helpKeyForPath } from "./helpRoutes";
import { isHelpKey, MASCOT_HELP } from "./mascotHelp";

export { FALLBACK_HELP } from "./fallbackHelp";
export { HELP_KEYS, type HelpKey, MASCOT_HELP } from "./mascotHelp";

/** The section of the page at this path, or null when the page has none. */
export function getPageHelp(pathname: string | null | undefined): HelpSection | null {
  const key = helpKeyForPath(pathname);
  return key !== null && isHelpKey(key) ? MASCOT_HELP[key] : null;
}
