// The credit line of printed invoices: the product and its maker's website, centred under a
// black rule, shown only while the display options ask for it.
import { DARK_TEXT } from "./colors";
import { productCredit } from "./productCredit";
import { SHEET_TEXTS } from "./texts";

/** The words around the product's name and its website. */
export interface CreditTextFormat {
  before: string;
  after: string;
}

export const INVOICE_CREDIT_FORMAT: Readonly<CreditTextFormat> = Object.freeze({
  before: SHEET_TEXTS.invoiceCreditBefore,
  after: SHEET_TEXTS.invoiceCreditAfter,
});

export function creditText(format: CreditTextFormat): string {
  const product = productCredit();
  return `${format.before}${product.name}${SHEET_TEXTS.websiteOpen}${product.website}${format.after}`;
}

/** The credit's words, the website kept left to right inside the right-to-left line. */
export function CreditText({ format }: { format: CreditTextFormat }) {
  const product = productCredit();
  return (
    <>
      {format.before}
      {product.name}
      {SHEET_TEXTS.websiteOpen}
      <bdi dir="ltr">{product.website}</bdi>
      {format.after}
    </>
  );
}

export interface FooterCreditLineProps {
  options: { showVornaFooter?: boolean };
  textFormat?: CreditTextFormat;
  className?: string;
  textClassName?: string;
}

export function FooterCreditLine({ options, textFormat = INVOICE_CREDIT_FORMAT, className, textClassName }: FooterCreditLineProps) {
  if (!options.showVornaFooter) return null;
  return (
    <div
      data-testid="credit-line"
      className={className}
      style={{ borderTop: "1px solid #000", textAlign: "center", ...(className ? {} : { paddingTop: "1mm", color: DARK_TEXT }) }}
    >
      <span className={textClassName} style={textClassName ? undefined : { fontSize: "7pt" }}>
        <CreditText format={textFormat} />
      </span>
    </div>
  );
}
