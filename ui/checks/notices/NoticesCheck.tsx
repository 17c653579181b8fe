// The header's bell over the notification list an earlier run of the program left in the web
// view's storage, for the desktop window. The element "stored-notices" (for
// "&report=stored-notices") reads the list as it was when the page opened, before the bell's
// own sync: "<id>@<createdAt>" sorted by id and joined by ",", or "none".
import { useEffect, useState } from "react";
import { getNotifications } from "../../data/notifications";
import { NotificationBell } from "../../shell/notifications/NotificationBell";
import { CheckStatus } from "../CheckStatus";

function storedList(): string {
  const entries = Object.values(getNotifications())
    .map((n) => `${n.id}@${String(n.createdAt)}`)
    .sort();
  return entries.length > 0 ? entries.join(",") : "none";
}

export default function NoticesCheck() {
  // Read during the first render: the bell's effects write only after it.
  const [stored] = useState(storedList);
  const [fontsReady, setFontsReady] = useState(false);
  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);
  return (
    <main className="min-h-screen bg-background">
      <header className="flex h-16 items-center justify-end border-b px-4">
        <NotificationBell />
      </header>
      <output data-testid="stored-notices" className="sr-only">
        {stored}
      </output>
      <CheckStatus ready={fontsReady} />
    </main>
  );
}
