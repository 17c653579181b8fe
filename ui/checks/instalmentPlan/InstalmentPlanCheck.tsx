// The printed instalment plan with its print and PDF buttons, for the desktop window:
// "?paper=A4|A5&count=<instalments>&price=<cash price>". Ready once the fonts have loaded and the
// page boxes are drawn; the element "box-count" holds how many (for "&report=box-count").
import { useEffect, useMemo, useRef, useState } from "react";
import { isPaperModeKey, type PaperModeKey } from "../../documents/sheet/paperModes";
import { calculatorPlan, freshInputs } from "../../instalments/calculator/calculatorInputs";
import { planPages } from "../../instalments/calculator/planPages";
import { PlanSheet } from "../../instalments/calculator/PlanSheet";
import { usePlanExport } from "../../instalments/calculator/usePlanExport";
import { CheckStatus } from "../CheckStatus";

function queryOf(): { paper: PaperModeKey; count: number; price: number } {
  const query = new URLSearchParams(window.location.search);
  const paper = query.get("paper");
  return {
    paper: isPaperModeKey(paper) ? paper : "A5",
    count: Number(query.get("count") ?? 12) || 0,
    price: Number(query.get("price") ?? 12_000_000) || 0,
  };
}

export default function InstalmentPlanCheck() {
  const { paper, count, price } = useMemo(queryOf, []);
  const inputs = useMemo(() => ({ ...freshInputs("fa", "IRT"), cashPrice: price, installmentCount: count }), [price, count]);
  const plan = useMemo(() => calculatorPlan(inputs, "fa"), [inputs]);
  const pages = useMemo(() => planPages(plan.installments, paper), [plan, paper]);
  const ref = useRef<HTMLDivElement>(null);
  const sheet = usePlanExport(ref, paper);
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
    <main className="grid gap-4 p-4">
      <div className="flex gap-2">
        <button type="button" data-testid="plan-print" onClick={() => void sheet.handlePrint()}>
          چاپ برگه
        </button>
        <button type="button" data-testid="plan-pdf" disabled={sheet.isExporting} onClick={() => void sheet.handleDownloadPDF()}>
          PDF
        </button>
      </div>
      <PlanSheet ref={ref} pages={pages} paper={paper} plan={plan} advance={0} startDate={inputs.startDate} currency="IRT" />
      <output data-testid="box-count" className="sr-only">
        {pages.length}
      </output>
      <CheckStatus ready={fontsReady} />
    </main>
  );
}
