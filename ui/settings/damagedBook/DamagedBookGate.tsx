// Puts the damaged book's screen in place of every page once any statement, the opening or
// the check found the book damaged; it stays until the program restarts, so no page reads on
// (or offers to write to) a book that is not what it seems.
import { type ReactNode, useEffect, useState } from "react";
import { backupActivity } from "../../data/backup";
import { type BookDamage, bookDamage, checkBookAfterStart, onBookDamage } from "../../data/db";
import { DamagedBookScreen } from "./DamagedBookScreen";

export function DamagedBookGate({ children }: { children: ReactNode }) {
  const [damage, setDamage] = useState<BookDamage | null>(bookDamage);

  useEffect(() => {
    // Set aside is not mended: the screen stays, with the detail first found, until the restart.
    const stop = onBookDamage((found) => {
      if (found) setDamage((shown) => shown ?? found);
    });
    const now = bookDamage();
    if (now) setDamage((shown) => shown ?? now);
    void checkBookAfterStart(() => backupActivity.current === null);
    return () => {
      stop();
    };
  }, []);

  if (damage) return <DamagedBookScreen damage={damage} />;
  return <>{children}</>;
}
