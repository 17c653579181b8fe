// The help content of the pages lives in its own folder; the shell picks it up at build time
// when it is there. Without it the frame shows no help bubble. The content is a script of its
// own, asked for once a frame shows the mascot, so the program's start does not read it.
import { useEffect, useState } from "react";
import type { HelpSection } from "./helpTypes";

interface HelpContent {
  getPageHelp?: (pathname: string) => HelpSection | null;
  FALLBACK_HELP?: HelpSection;
}

const found = import.meta.glob<HelpContent>("../../help/index.ts");
const importContent = Object.values(found)[0] as (() => Promise<HelpContent>) | undefined;

/** undefined until the script is in; null where there is no content or it failed to load. */
let content: HelpContent | null | undefined = importContent ? undefined : null;
let loading: Promise<void> | undefined;

function loadContent(importing: () => Promise<HelpContent>): Promise<void> {
  loading ??= importing().then(
    (loaded) => {
      content = loaded;
    },
    (err: unknown) => {
      // A later frame asks again.
      loading = undefined;
      console.error("Could not load the help content:", err);
    },
  );
  return loading;
}

/** The page's own help, the general help when the page has none, or null without content. */
function resolvePageHelp(help: HelpContent | null | undefined, pathname: string): HelpSection | null {
  if (!help?.getPageHelp && !help?.FALLBACK_HELP) return null;
  return help.getPageHelp?.(pathname) ?? help.FALLBACK_HELP ?? null;
}

/** The help of the page at `pathname` once the content is in; null before, and while not wanted. */
export function usePageHelp(pathname: string, wanted: boolean): HelpSection | null {
  const [, setLoaded] = useState(content !== undefined);
  useEffect(() => {
    if (!wanted || content !== undefined || !importContent) return;
    let live = true;
    void loadContent(importContent).then(() => {
      if (live) setLoaded(content !== undefined);
    });
    return () => {
      live = false;
    };
  }, [wanted]);
  return wanted ? resolvePageHelp(content, pathname) : null;
}
