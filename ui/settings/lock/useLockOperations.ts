// What every lock-tab operation ends with: the configuration read again and handed to the data
// context, so the held settings and the lock follow; a failure shown and the state re-read.
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { SECURITY_SETTINGS_KEY, useAppLock, verifyAppPassword, type AppLockValue, type LockWriteResult } from "../../shell/lock";
import { L } from "./texts";

export type CurrentCheck = "ok" | "wrong" | "error";

export interface LockOperations {
  lockApi: AppLockValue;
  /** Answers whether the write and its hand-over succeeded (failures are shown). */
  settle: (result: LockWriteResult) => Promise<boolean>;
  /** Checks a typed current password. */
  checkCurrent: (password: string) => Promise<CurrentCheck>;
}

export function useLockOperations(): LockOperations {
  const lockApi = useAppLock();
  const { updateSettings } = useSettings();

  const settle = async (result: LockWriteResult): Promise<boolean> => {
    const fresh = await lockApi.refreshSecurityConfig();
    if (!result.ok) {
      toast.error(result.message || L.saveFailed);
      return false;
    }
    if (!(await updateSettings({ [SECURITY_SETTINGS_KEY]: fresh }))) {
      toast.error(L.saveFailed);
      return false;
    }
    return true;
  };

  const checkCurrent = async (password: string): Promise<CurrentCheck> => {
    const answer = await verifyAppPassword(password);
    if (answer.ok) return "ok";
    return answer.reason === "mismatch" || answer.reason === "empty" ? "wrong" : "error";
  };

  return { lockApi, settle, checkCurrent };
}
