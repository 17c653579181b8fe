// The program's own backup page, for the desktop window. The element "backup-check" (for
// "&report=backup-check") reads "<business name>|<customers>" of the book now open. With
// "&until=<name>", a book of that business name shows no page: after the restore's restart the
// same address then clicks nothing again.
import { useEffect, useMemo, useState } from "react";
import { getCustomers } from "../../data/customers";
import { getUserSettings } from "../../data/settings";
import { BackupPage } from "../../settings/backup/BackupPage";
import { CheckStatus } from "../CheckStatus";

export default function BackupCheck() {
  const until = useMemo(() => new URLSearchParams(window.location.search).get("until"), []);
  const [book, setBook] = useState<{ name: string; customers: number } | null>(null);
  const [fontsReady, setFontsReady] = useState(false);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => live && setFontsReady(true));
    void (async () => {
      const settings = await getUserSettings();
      const customers = await getCustomers();
      if (live) setBook({ name: String(settings?.companyName ?? ""), customers: customers.length });
    })().catch((err: unknown) => console.error("check: failed", err));
    return () => {
      live = false;
    };
  }, []);

  const done = book !== null && until !== null && book.name === until;
  return (
    <main className="p-6">
      {book && !done && <BackupPage />}
      <output data-testid="backup-check" className="sr-only">
        {book ? `${book.name}|${book.customers}` : ""}
      </output>
      <CheckStatus ready={fontsReady && book !== null} />
    </main>
  );
}
