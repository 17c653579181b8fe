// The installed version, asked once from the host; empty text when the host does not answer.
import { useEffect, useState } from "react";
import { hasBridge } from "../../data/bridge/client";
import { getAppVersion } from "../update/updateOffer";

export function useAppVersion(): string {
  const [version, setVersion] = useState("");
  useEffect(() => {
    if (!hasBridge()) return;
    let active = true;
    getAppVersion().then(
      (v) => active && setVersion(typeof v === "string" ? v : ""),
      () => undefined,
    );
    return () => {
      active = false;
    };
  }, []);
  return version;
}
