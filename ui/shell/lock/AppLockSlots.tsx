// Where the application lock sits in every page: its provider (inside the data context,
// outside the theme) and its gate around the page. Until the lock is built both let the
// page through unchanged.
import type { ReactNode } from "react";

export function AppLockSlot({ children }: { children: ReactNode }) {
  return <>{children}</>;
}

export function AppLockGateSlot({ children }: { children: ReactNode }) {
  return <>{children}</>;
}

/** The header's lock button. */
export function HeaderLockSlot() {
  return null;
}
