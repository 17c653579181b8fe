// The two signature columns: the seller's with the signature and stamp images, the customer's.
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";
import { readSize } from "./Logo";

export interface SignatureLook {
  rules: boolean;
  captionColor?: string;
  /** Height of the images' row: A5, then the other papers. */
  sealRow: [number, number];
}

export const SIGNATURE_LOOK: SignatureLook = Object.freeze({ rules: true, sealRow: [40, 64] as [number, number] });

export function SignatureArea({ r, look = SIGNATURE_LOOK }: { r: ResolvedTemplateProps; look?: SignatureLook }) {
  const o = r.options;
  if (!o.showCustomerSignature) return null;
  const rowHeight = r.isA5 ? look.sealRow[0] : look.sealRow[1];
  const rule = look.rules ? "1px solid #000" : "none";
  const caption = { fontSize: r.sizes.small, color: look.captionColor, paddingTop: 2, borderTop: rule };
  return (
    <div data-testid="signature-area" style={{ display: "flex", justifyContent: "space-around", marginTop: "2mm", textAlign: "center" }}>
      <div style={{ width: "40%" }}>
        <div style={{ height: rowHeight, display: "flex", justifyContent: "center", alignItems: "center", gap: 8 }}>
          {r.assets.signature && o.showSignature && (
            <img
              data-testid="template-signature"
              src={r.assets.signature}
              alt=""
              style={{ height: readSize(o.signatureSize, 32), objectFit: "contain" }}
            />
          )}
          {r.assets.stamp && o.showStamp && (
            <img
              data-testid="template-stamp"
              src={r.assets.stamp}
              alt=""
              style={{ height: readSize(o.stampSize, 32), objectFit: "contain" }}
            />
          )}
        </div>
        <div style={caption}>{T.sellerSignature}</div>
      </div>
      <div style={{ width: "40%" }}>
        <div style={{ height: rowHeight }} />
        <div style={caption}>{T.customerSignature}</div>
      </div>
    </div>
  );
}
