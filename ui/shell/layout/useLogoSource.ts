// The address under which the host serves the business logo (a path relative to the
// application folder, such as "uploads/logo_….png"); null without a logo or a host.
import { useEffect, useState } from "react";
import { convertFileSrc, hasBridge, invoke } from "../../data/bridge/client";

const APP_DATA_DIRECTORY = 14;

export function useLogoSource(logoPath: string): string | null {
  const [src, setSrc] = useState<string | null>(null);
  useEffect(() => {
    setSrc(null);
    if (!logoPath || !hasBridge()) return;
    let active = true;
    invoke<string>("plugin:path|resolve_directory", { directory: APP_DATA_DIRECTORY, path: logoPath })
      .then((absolute) => convertFileSrc(absolute))
      .then(
        (address) => active && setSrc(address),
        () => undefined,
      );
    return () => {
      active = false;
    };
  }, [logoPath]);
  return src;
}
