// The customer's name, phone, national code and, on a line below, address: each only when
// switched on and filled; labels per template.
import type { CSSProperties } from "react";
import { toPersianDigits } from "../../../data/format";
import { customerText } from "../MainPage";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";

export interface CustomerLabels {
  name: string;
  noName: string;
  phone: string;
  nationalCode: string;
  address: string;
}

export const CUSTOMER_LABELS: CustomerLabels = Object.freeze({
  name: T.buyer,
  noName: T.noName,
  phone: T.customerPhone,
  nationalCode: T.customerNCode,
  address: T.customerAddress,
});

export function CustomerBlock({
  r,
  labels = CUSTOMER_LABELS,
  style,
}: {
  r: ResolvedTemplateProps;
  labels?: CustomerLabels;
  style?: CSSProperties;
}) {
  const o = r.options;
  const c = customerText(r);
  return (
    <div
      data-testid="customer-block"
      style={{ border: "1px solid #9ca3af", padding: "1mm 2mm", marginTop: "1.5mm", fontSize: r.sizes.small, ...style }}
    >
      <div style={{ display: "flex", flexWrap: "wrap", gap: "6mm" }}>
        <span>
          {labels.name}
          <strong>{c.name || labels.noName}</strong>
        </span>
        {o.showCustomerPhone && c.phone && (
          <span>
            {labels.phone}
            {toPersianDigits(c.phone)}
          </span>
        )}
        {o.showCustomerNCode && c.nationalCode && (
          <span>
            {labels.nationalCode}
            {toPersianDigits(c.nationalCode)}
          </span>
        )}
      </div>
      {o.showCustomerAddress && c.address && (
        <div>
          {labels.address}
          {toPersianDigits(c.address)}
        </div>
      )}
    </div>
  );
}
