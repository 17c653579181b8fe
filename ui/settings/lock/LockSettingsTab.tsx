// The settings screen's lock tab: the lock's state, the password and the recovery question,
// each written through the lock store.
import { useState } from "react";
import { LockStatusCard } from "./LockStatusCard";
import { PasswordCard } from "./PasswordCard";
import { RecoveryCard } from "./RecoveryCard";
import { useLockOperations } from "./useLockOperations";

export function LockSettingsTab() {
  const ops = useLockOperations();
  // Removing the password empties every field of the tab.
  const [removals, setRemovals] = useState(0);
  return (
    <div data-lock-settings-tab="" className="grid gap-5">
      <LockStatusCard ops={ops} />
      <PasswordCard ops={ops} onRemoved={() => setRemovals((n) => n + 1)} />
      <RecoveryCard ops={ops} resetKey={removals} />
    </div>
  );
}
