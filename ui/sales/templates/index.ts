// The invoice templates in their order: the print page draws the chosen one per page box,
// the gallery draws each once on its sample.
import { DefaultTemplate } from "./designs/DefaultTemplate";
import { LedgerTemplate } from "./designs/LedgerTemplate";
import { MinimalTemplate } from "./designs/MinimalTemplate";
import { ModernTemplate } from "./designs/ModernTemplate";
import { NovaTemplate } from "./designs/NovaTemplate";
import { RetroTemplate } from "./designs/RetroTemplate";
import { VornaTemplate } from "./designs/VornaTemplate";
import type { InvoiceTemplate } from "./types";

export const DEFAULT_TEMPLATE_ID = "default";

export const templates: readonly InvoiceTemplate[] = Object.freeze([
  { id: "default", name: "پیش فرض", paymentUnits: true, component: DefaultTemplate }, // spelling-allow: the name reads with a space
  { id: "vorna", name: "ورنا", paymentUnits: true, component: VornaTemplate },
  { id: "nova", name: "بامداد", paymentUnits: true, component: NovaTemplate },
  { id: "retro", name: "نوستالژیک", paymentUnits: true, component: RetroTemplate },
  { id: "minimal", name: "مینیمال", paymentUnits: true, component: MinimalTemplate },
  { id: "modern", name: "مدرن", paymentUnits: true, component: ModernTemplate },
  { id: "ledger", name: "حساب دار", paymentUnits: true, component: LedgerTemplate },
]);

/** The template of that id; an unknown or missing id gives "default". */
export function getTemplate(id: string | null | undefined): InvoiceTemplate {
  return templates.find((template) => template.id === id) ?? (templates[0] as InvoiceTemplate);
}

/** The row markers the templates carry, for the page's measuring. */
export const TEMPLATE_ROW_KINDS = Object.freeze({ row: "row", paymentSample: "payment-sample" });

export { resolveTemplateProps, invoiceTitleOf, type ResolvedTemplateProps } from "./resolveTemplateProps";
export type { InstallmentPageRow, InvoiceTemplate, InvoiceTemplateProps, TemplateAssets, TemplateRow, TemplateSettings } from "./types";
