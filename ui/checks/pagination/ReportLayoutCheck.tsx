// A long report through the report form: A4 boxes with padding, rows of three kinds measured
// from their samples, the overlay while measuring.
import { useEffect, useRef, useState } from "react";
import { toPersianNumber } from "../../data/format";
import { DEBTS_BALANCES_LAYOUT, MeasuredColumn, MeasuringOverlay, useReportLayout } from "../../documents/pagination";
import { PageBox, PageColumn } from "../../documents/print/PageBox";
import type { MeasureMode, SettledLayout } from "./PagedDocumentCheck";
import type { CheckReportRow } from "./generateDocuments";

const SAMPLE_KINDS = Object.keys(DEBTS_BALANCES_LAYOUT.defaults);

function ReportRowView({ row, sample }: { row: CheckReportRow; sample?: boolean }) {
  const section = row.kind === "section-row";
  return (
    <tr data-layout={row.kind} data-row-number={sample ? undefined : row.number} className={section ? "bg-gray-100 font-bold" : undefined}>
      <td className="border border-gray-400 px-1 text-center align-top">{toPersianNumber(row.number)}</td>
      <td className="border border-gray-400 px-2 align-top" data-measure-cell>
        {row.text}
      </td>
      <td className="border border-gray-400 px-1 text-center align-top">{section ? "" : toPersianNumber(row.number * 1000)}</td>
    </tr>
  );
}

export function ReportLayoutCheck({
  rows,
  mode,
  onSettled,
}: {
  rows: readonly CheckReportRow[];
  mode: MeasureMode;
  onSettled: (result: SettledLayout) => void;
}) {
  const [container, setContainer] = useState<HTMLElement | null>(null);
  const startedAt = useRef(performance.now());
  const layout = useReportLayout<CheckReportRow>({ config: DEBTS_BALANCES_LAYOUT, container, cacheKey: "check-report", rows });
  const { isMeasuring, isMeasurement, pages, overflowingPages, steps, dimensions } = layout;

  useEffect(() => {
    if (isMeasuring) return;
    onSettled({ pages: pages.length, steps, ms: performance.now() - startedAt.current, overflowingPages });
  }, [isMeasuring, pages.length, steps, overflowingPages, onSettled]);

  // "fail" draws no page to measure at all, "nosamples" a page without its sample rows.
  const samples =
    mode === "normal" ? SAMPLE_KINDS.map((kind, i) => ({ key: kind, kind, number: i + 1, text: DEBTS_BALANCES_LAYOUT.sampleText })) : [];
  const shown: { rows: readonly CheckReportRow[]; sample: boolean }[] = isMeasurement
    ? mode === "fail"
      ? []
      : [{ rows: samples, sample: true }]
    : pages.map((page) => ({ rows: page.map((placed) => placed.row), sample: false }));

  return (
    <section
      ref={setContainer}
      data-testid="paged-report"
      data-row-count={rows.length}
      data-measuring={isMeasuring ? "true" : "false"}
      data-steps={steps}
      data-measured={dimensions ? (dimensions.failed ? "fallback" : "measured") : ""}
      data-row-base={dimensions?.rowHeights["party-row"] ?? ""}
      data-overflowing-pages={overflowingPages.join(",")}
    >
      <MeasuringOverlay active={isMeasuring} />
      <MeasuredColumn measuring={isMeasuring}>
        <PageColumn>
          {shown.map((page, p) => (
            // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
            <PageBox key={p} paper="A4" index={p} layout className="text-black" style={{ padding: "10mm" }}>
              <div data-layout="container">
                <header data-layout="header" className="mb-3 border-b pb-2 text-sm">
                  <strong>گزارش نمونه</strong>
                </header>
                <div data-layout="table-wrapper">
                  <table data-layout="table" className="w-full table-fixed border-collapse text-sm">
                    <colgroup>
                      <col style={{ width: "4rem" }} />
                      <col />
                      <col style={{ width: "7rem" }} />
                    </colgroup>
                    <thead data-layout="table-header">
                      <tr className="bg-gray-100">
                        <th className="border border-gray-400 px-1">ردیف</th>
                        <th className="border border-gray-400 px-2">نام</th>
                        <th className="border border-gray-400 px-1">مانده</th>
                      </tr>
                    </thead>
                    <tbody>
                      {page.rows.map((row) => (
                        <ReportRowView key={row.key} row={row} sample={page.sample} />
                      ))}
                    </tbody>
                  </table>
                </div>
                {(page.sample || p === shown.length - 1) && (
                  <footer data-layout="footer" className="mt-4 h-[100px] border-t pt-2 text-sm">
                    جمع ردیف‌ها: {toPersianNumber(rows.length)}
                  </footer>
                )}
              </div>
            </PageBox>
          ))}
        </PageColumn>
      </MeasuredColumn>
    </section>
  );
}
