// The program's own invoice print page, for the desktop window: "?id=<invoice id>" opens
// "/dashboard/invoices/print" on that invoice. Ready once its pages are measured; the element
// "box-count" holds how many page boxes it drew (for "&report=box-count").
import { useEffect, useMemo, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { InvoicePrintPage } from "../../sales/print/InvoicePrintPage";
import { CheckStatus } from "../CheckStatus";

const PRINT_PATH = "/dashboard/invoices/print";
const SETTLED = "[data-testid=print-pages][data-measuring=false]";

export default function InvoicePrintCheck() {
  const id = useMemo(() => new URLSearchParams(window.location.search).get("id") ?? "", []);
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
      {pathname === PRINT_PATH && <InvoicePrintPage />}
      <output data-testid="box-count" className="sr-only">
        {boxes > 0 ? boxes : ""}
      </output>
      <CheckStatus ready={fontsReady && boxes > 0} />
    </main>
  );
}
