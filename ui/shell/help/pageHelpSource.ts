// The help content of the pages lives in its own folder; the shell picks it up at build time
// when it is there. Without it the frame shows no help bubble.
import type { HelpSection } from "./helpTypes";

interface HelpContent {
  getPageHelp?: (pathname: string) => HelpSection | null;
  FALLBACK_HELP?: HelpSection;
}

const found = import.meta.glob<HelpContent>("../../help/index.ts", { eager: true });
const content: HelpContent | undefined = Object.values(found)[0];

/** The page's own help, the general help when the page has none, or null without content. */
export function resolvePageHelp(pathname: string): HelpSection | null {
  if (!content?.getPageHelp && !content?.FALLBACK_HELP) return null;
  return content.getPageHelp?.(pathname) ?? content.FALLBACK_HELP ?? null;
}
