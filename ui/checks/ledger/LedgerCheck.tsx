// The check page of the party ledger view: "?party=customer|supplier&id=<id>" shows that
// party's ledger as its profile page would.
import { useEffect, useMemo, useState } from "react";
import { PartyLedgerView } from "../../documents/ledger/PartyLedgerView";
import { CheckStatus } from "../CheckStatus";

// The view has laid out once its first page is in.
const LAID_OUT = "[data-testid=party-ledger][data-loaded=true]";

export default function LedgerCheck() {
  const query = useMemo(() => new URLSearchParams(window.location.search), []);
  const party = query.get("party") === "supplier" ? "supplier" : "customer";
  const id = query.get("id") ?? "";
  const [fontsReady, setFontsReady] = useState(false);
  const [laidOut, setLaidOut] = useState(false);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    const look = () => {
      if (document.querySelector(LAID_OUT)) setLaidOut(true);
    };
    const observer = new MutationObserver(look);
    observer.observe(document.body, { childList: true, subtree: true });
    look();
    return () => {
      live = false;
      observer.disconnect();
    };
  }, []);

  return (
    <main className="mx-auto max-w-5xl p-6">
      <PartyLedgerView entityType={party} entityId={id} />
      <CheckStatus ready={fontsReady && laidOut} />
    </main>
  );
}
