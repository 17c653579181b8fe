// The program's own purchase print page, for the desktop window: "?id=<purchase id>" opens
// "/dashboard/purchases/print" on that purchase, "&paper=80mm" on a roll. Ready once its pages
// are measured; the element "box-count" holds how many page boxes it drew.
import { useEffect, useMemo, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import type { PaperSize } from "../../documents/PaperSizeSelector";
import { PurchasePrintPage } from "../../purchases/PurchasePrintPage";
import { CheckStatus } from "../CheckStatus";

const PRINT_PATH = "/dashboard/purchases/print";
const SETTLED = "[data-testid=print-pages][data-measuring=false]";
const PAPERS: readonly string[] = ["A4", "A5", "80mm", "58mm"];

export default function PurchasePrintCheck() {
  const query = useMemo(() => new URLSearchParams(window.location.search), []);
  const id = query.get("id") ?? "";
  const asked = query.get("paper") ?? "A5";
  const paper = (PAPERS.includes(asked) ? asked : "A5") as PaperSize;
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const [fontsReady, setFontsReady] = useState(false);
  const [boxes, setBoxes] = useState(0);

  useEffect(() => {
    navigate(`${PRINT_PATH}?id=${encodeURIComponent(id)}`, { replace: true });
  }, [id, navigate]);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    const look = () => {
      const pages = document.querySelector(SETTLED);
      setBoxes(pages ? pages.querySelectorAll("[data-page-index]").length : 0);
    };
    const observer = new MutationObserver(look);
    observer.observe(document.body, { childList: true, subtree: true, attributes: true });
    look();
    return () => {
      live = false;
      observer.disconnect();
    };
  }, []);

  return (
    <main className="p-4">
      {pathname === PRINT_PATH && <PurchasePrintPage initialPaper={paper} />}
      <output data-testid="box-count" className="sr-only">
        {boxes > 0 ? boxes : ""}
      </output>
      <CheckStatus ready={fontsReady && boxes > 0} />
    </main>
  );
}
