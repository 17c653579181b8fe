// The round "پرداخت شد" mark over the paid date, beside the totals of a paid invoice.
import { toPersianDigits } from "../../../data/format";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";

export type PaidMarkLook = "round" | "double" | "thin" | "small";

export function showsPaidMark(r: ResolvedTemplateProps): boolean {
  return r.invoiceData.isPaid === true && r.options.showPaymentStamp === true;
}

export function PaidMark({ r, look = "round" }: { r: ResolvedTemplateProps; look?: PaidMarkLook }) {
  if (!showsPaidMark(r)) return null;
  const date = toPersianDigits(r.invoiceData.paidDate ?? "");
  if (look === "small") {
    return (
      <span
        data-testid="paid-mark"
        style={{ color: "#15803d", border: "1px solid #15803d", padding: "0 2mm", fontSize: r.sizes.small, fontWeight: 700 }}
      >
        {T.paidMark} {date}
      </span>
    );
  }
  const border = look === "double" ? "3px double #15803d" : look === "thin" ? "1px solid #15803d" : "2px solid #15803d";
  return (
    <div
      data-testid="paid-mark"
      style={{
        width: r.isA5 ? 70 : 90,
        height: r.isA5 ? 70 : 90,
        borderRadius: "50%",
        border,
        color: "#15803d",
        transform: "rotate(-12deg)",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        fontWeight: 700,
        fontSize: r.sizes.small,
        flexShrink: 0,
      }}
    >
      <span>{T.paidMark}</span>
      <span style={{ fontSize: r.sizes.tiny }}>{date}</span>
    </div>
  );
}
