// The title box: the title, number, dates and the page count; labels and look per template.
import type { CSSProperties } from "react";
import { isolateCode, toPersianDigits, toPersianNumber } from "../../../data/format";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";

export interface TitleBoxLabels {
  number: string;
  date: string;
  dueDate: string;
  /** The page line, or null for none; given the page number and the count in Persian digits. */
  page: (n: string, count: string) => string;
  /** "#" and the number on the title's line instead of a line of its own. */
  numberInTitle?: boolean;
}

export const TITLE_BOX_LABELS: TitleBoxLabels = Object.freeze({
  number: T.number,
  date: T.date,
  dueDate: T.dueDate,
  page: T.pageOf,
});

export function TitleBox({
  r,
  labels = TITLE_BOX_LABELS,
  style,
}: {
  r: ResolvedTemplateProps;
  labels?: TitleBoxLabels;
  style?: CSSProperties;
}) {
  const invoice = r.invoiceData;
  const number = isolateCode(toPersianDigits(invoice.invoiceNumber ?? ""));
  const due = invoice.dueDate && r.options.showDueDate ? toPersianDigits(invoice.dueDate) : "";
  return (
    <div data-testid="title-box" style={{ minWidth: "35mm", padding: "1.5mm 2mm", lineHeight: 1.7, fontSize: r.sizes.small, ...style }}>
      <div data-testid="invoice-title" style={{ fontWeight: 700, fontSize: r.sizes.medium }}>
        {r.invoiceTitle}
        {labels.numberInTitle && (
          <>
            {" #"}
            <bdi>{number}</bdi>
          </>
        )}
      </div>
      {!labels.numberInTitle && (
        <div>
          {labels.number} {number}
        </div>
      )}
      <div>
        {labels.date} {toPersianDigits(invoice.issueDate ?? "")}
      </div>
      {due && (
        <div data-testid="due-date" style={{ color: "#dc2626", fontWeight: 700 }}>
          {labels.dueDate} {due}
        </div>
      )}
      {r.totalPages > 1 && (
        <div data-testid="page-count">{labels.page(toPersianNumber(r.pageIndex + 1), toPersianNumber(r.totalPages))}</div>
      )}
    </div>
  );
}
