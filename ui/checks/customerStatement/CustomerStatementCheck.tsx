// The program's own customer statement page, for the desktop window: "?customerId=<id>&from=
// <date>&to=<date>" opens "/dashboard/customers/statement" on that customer with that period.
// Ready once the customer is shown; after "statement-produce" the element "box-count" holds how
// many page boxes the settled statement drew (for "&report=box-count").
import { useEffect, useMemo, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { CustomerStatementPage } from "../../customers/CustomerStatementPage";
import { CheckStatus } from "../CheckStatus";

const STATEMENT_PATH = "/dashboard/customers/statement";
const SETTLED = "[data-testid=statement-pages][data-measuring=false]";

export default function CustomerStatementCheck() {
  const query = useMemo(() => new URLSearchParams(window.location.search), []);
  const period = useMemo(() => ({ from: query.get("from") ?? "", to: query.get("to") ?? "" }), [query]);
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const [fontsReady, setFontsReady] = useState(false);
  const [customerShown, setCustomerShown] = useState(false);
  const [boxes, setBoxes] = useState(0);

  useEffect(() => {
    navigate(`${STATEMENT_PATH}?customerId=${encodeURIComponent(query.get("customerId") ?? "")}`, { replace: true });
  }, [query, navigate]);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    const look = () => {
      setCustomerShown(document.querySelector("[data-testid=statement-customer]") !== null);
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
      {pathname === STATEMENT_PATH && <CustomerStatementPage initialPeriod={period} />}
      <output data-testid="box-count" className="sr-only">
        {boxes > 0 ? boxes : ""}
      </output>
      <CheckStatus ready={fontsReady && customerShown} />
    </main>
  );
}
