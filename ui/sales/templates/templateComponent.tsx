// Draws one page of a template from its look: the derived values once per page, then the
// instalment page or the main page.
import { InstallmentPage } from "./blocks/InstallmentPage";
import { MainPage, type TemplateLook } from "./MainPage";
import { resolveTemplateProps, type TemplateTextSizes } from "./resolveTemplateProps";
import type { InvoiceTemplateProps } from "./types";

export function TemplatePage({
  look,
  sizes,
  page,
}: {
  look: TemplateLook;
  sizes?: Partial<TemplateTextSizes>;
  page: InvoiceTemplateProps;
}) {
  const r = resolveTemplateProps(page, sizes);
  return r.isInstallmentPage ? <InstallmentPage r={r} /> : <MainPage r={r} look={look} />;
}
