// The variants' credit line: the product's name and website, with the template's own words
// around them, while the options ask for it.
import { productCredit } from "../../../documents/sheet";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";

export function NameCredit({
  r,
  before = "",
  after = "",
  color,
}: {
  r: ResolvedTemplateProps;
  before?: string;
  after?: string;
  color?: string;
}) {
  if (!r.options.showVornaFooter) return null;
  const product = productCredit();
  return (
    <div data-testid="credit-line" style={{ textAlign: "center", fontSize: r.sizes.tiny, color: color ?? "#374151", marginTop: "1.5mm" }}>
      {before}
      {product.name}
      {" — "}
      <bdi dir="ltr">{product.website}</bdi>
      {after}
    </div>
  );
}
