// The business logo of the printed reports: undefined until resolved, null without a logo (or
// when the stored path cannot be served: the page prints without it).
import { useEffect, useState } from "react";
import { uploadedImageSrc } from "../../data/uploads";

/** `failure` is the log line a logo that cannot be read writes, as each page words it. */
export function useLogoSrc(logoPath: unknown, failure = "Failed to resolve the logo:"): string | null | undefined {
  const path = typeof logoPath === "string" ? logoPath : "";
  const [src, setSrc] = useState<{ path: string; src: string | null } | null>(null);
  useEffect(() => {
    let live = true;
    uploadedImageSrc(path).then(
      (resolved) => live && setSrc({ path, src: resolved }),
      (error: unknown) => {
        console.error(failure, error);
        if (live) setSrc({ path, src: null });
      },
    );
    return () => {
      live = false;
    };
  }, [path, failure]);
  return src?.path === path ? src.src : undefined;
}

/** Today as the printed reports write it: the Persian locale's date. */
export function persianToday(now: Date = new Date()): string {
  return now.toLocaleDateString("fa-IR");
}
