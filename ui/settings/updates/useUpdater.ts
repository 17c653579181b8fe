// The state of an update page: the installed version, the check, the download and the restart.
import { useCallback, useEffect, useRef, useState } from "react";
import { restartProgram } from "../../data/reset";
import { checkForUpdate, getAppVersion, type UpdateOffer } from "../../shell/update/updateOffer";
import { type DownloadProgress, downloadAndInstall } from "./updateInstall";

export type UpdaterState = "checking" | "available" | "idle" | "downloading" | "ready" | "error";
export type UpdaterFailure = "check" | "download";

/** How long "ready" shows before the program restarts. */
export const RESTART_AFTER_READY_MS = 3000;

export interface Updater {
  state: UpdaterState;
  /** Null until read; "" when it could not be read. */
  currentVersion: string | null;
  offer: UpdateOffer | null;
  progress: DownloadProgress;
  failure: UpdaterFailure | null;
  errorText: string | null;
  check(): Promise<void>;
  install(): Promise<void>;
}

const messageOf = (err: unknown) => (err instanceof Error ? err.message : typeof err === "string" ? err : null);

export function useUpdater(): Updater {
  const [state, setState] = useState<UpdaterState>("checking");
  const [currentVersion, setCurrentVersion] = useState<string | null>(null);
  const [offer, setOffer] = useState<UpdateOffer | null>(null);
  const [progress, setProgress] = useState<DownloadProgress>({ downloaded: 0, total: null });
  const [failure, setFailure] = useState<UpdaterFailure | null>(null);
  const [errorText, setErrorText] = useState<string | null>(null);
  const alive = useRef(true);
  const busy = useRef(false);

  const check = useCallback(async () => {
    if (busy.current) return;
    busy.current = true;
    setState("checking");
    setFailure(null);
    setErrorText(null);
    try {
      const found = await checkForUpdate();
      if (!alive.current) return;
      setOffer(found);
      setState(found ? "available" : "idle");
    } catch (err) {
      // An offline machine is an expected case: the page shows the failure; the log is a warning.
      console.warn("Update check failed:", err);
      if (!alive.current) return;
      setFailure("check");
      setErrorText(messageOf(err));
      setState("error");
    } finally {
      busy.current = false;
    }
  }, []);

  const install = useCallback(async () => {
    if (busy.current || !offer) return;
    busy.current = true;
    setProgress({ downloaded: 0, total: null });
    setState("downloading");
    try {
      await downloadAndInstall(offer, (p) => alive.current && setProgress(p));
      if (!alive.current) return;
      setState("ready");
      setTimeout(() => void restartProgram(), RESTART_AFTER_READY_MS);
    } catch (err) {
      console.error("Update install failed:", err);
      if (!alive.current) return;
      setFailure("download");
      setErrorText(messageOf(err));
      setState("error");
    } finally {
      busy.current = false;
    }
  }, [offer]);

  useEffect(() => {
    alive.current = true;
    getAppVersion()
      .then((v) => alive.current && setCurrentVersion(String(v)))
      .catch(() => alive.current && setCurrentVersion(""));
    void check();
    return () => {
      alive.current = false;
    };
  }, [check]);

  return { state, currentVersion, offer, progress, failure, errorText, check, install };
}
