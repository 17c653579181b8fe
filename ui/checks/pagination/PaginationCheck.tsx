// The pagination check: "?docs=<n>&seed=<n>" generated documents (some rows taller than a
// page) through the document form, and "&report=<rows>" rows through the report form
// ("&rows=<n>" gives every document that many ordinary rows; "&measure=fail" makes measuring
// fail, "&measure=nosamples" leaves out the sample rows). Ready once every layout settled.
import { useCallback, useMemo, useState } from "react";
import { CheckStatus } from "../CheckStatus";
import { generateDocuments, generateReportRows } from "./generateDocuments";
import { type MeasureMode, PagedDocumentCheck, type SettledLayout } from "./PagedDocumentCheck";
import { ReportLayoutCheck } from "./ReportLayoutCheck";

function count(query: URLSearchParams, name: string, fallback: number): number {
  const value = Number.parseInt(query.get(name) ?? "", 10);
  return Number.isFinite(value) && value >= 0 ? Math.min(value, 20000) : fallback;
}

export default function PaginationCheck() {
  const query = useMemo(() => new URLSearchParams(window.location.search), []);
  const seed = count(query, "seed", 1);
  const requested = query.get("measure");
  const mode: MeasureMode = requested === "fail" || requested === "nosamples" ? requested : "normal";
  const rowsParam = query.get("rows");
  const docs = useMemo(
    () => generateDocuments(count(query, "docs", 30), seed, rowsParam === null ? undefined : count(query, "rows", 40)),
    [query, seed, rowsParam],
  );
  const reportRows = useMemo(() => generateReportRows(count(query, "report", 2000), seed), [query, seed]);
  const [settled, setSettled] = useState<Record<string, SettledLayout>>({});

  const onDocument = useCallback((id: string, result: SettledLayout) => setSettled((all) => ({ ...all, [id]: result })), []);
  const onReport = useCallback((result: SettledLayout) => setSettled((all) => ({ ...all, report: result })), []);

  const expected = docs.length + (reportRows.length > 0 ? 1 : 0);
  const ready = Object.keys(settled).length >= expected;
  return (
    <main className="space-y-8 bg-gray-200 p-6 font-sans" dir="rtl">
      {docs.map((doc) => (
        <PagedDocumentCheck key={doc.id} doc={doc} mode={mode} onSettled={onDocument} />
      ))}
      {reportRows.length > 0 && <ReportLayoutCheck rows={reportRows} mode={mode} onSettled={onReport} />}
      <output data-testid="pagination-results" className="sr-only">
        {ready ? JSON.stringify(settled) : ""}
      </output>
      <CheckStatus ready={ready} />
    </main>
  );
}
