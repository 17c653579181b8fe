// One template drawn on the sample: an A5 page scaled to 70 % from the top, in a box of the
// A5 proportion.
import { useMemo } from "react";
import { PageBox } from "../../documents/print";
import type { UserSettings } from "../../data/settings";
import type { InvoiceTemplate, TemplateSettings } from "../templates";
import { SAMPLE_BANK_ACCOUNT, SAMPLE_DISPLAY_OPTIONS, SAMPLE_INVOICE, SAMPLE_ROWS } from "./sampleInvoice";

const NO_IMAGES = Object.freeze({ logo: null, stamp: null, signature: null });
const SCALE = 0.7;

export function TemplatePreview({ template, settings }: { template: InvoiceTemplate; settings: UserSettings | null }) {
  const shown: TemplateSettings = useMemo(() => ({ ...(settings ?? {}), bankDetails: [SAMPLE_BANK_ACCOUNT] }), [settings]);
  const Page = template.component;
  return (
    <div
      data-testid={`template-preview-${template.id}`}
      className="relative mx-auto w-full overflow-hidden rounded-md border bg-white"
      style={{ aspectRatio: "148 / 210", maxHeight: 500 }}
    >
      <div
        style={{ position: "absolute", top: 0, left: "50%", transform: `translateX(-50%) scale(${SCALE})`, transformOrigin: "top center" }}
      >
        <PageBox paper="A5" index={0} style={{ padding: "2mm", boxSizing: "border-box", background: "#fff" }}>
          <Page
            pageItems={SAMPLE_ROWS}
            invoiceData={SAMPLE_INVOICE}
            settings={shown}
            assets={NO_IMAGES}
            paperSize="A5"
            isLastPage
            pageIndex={0}
            totalPages={1}
            displayOptions={SAMPLE_DISPLAY_OPTIONS}
            isMeasurement={false}
          />
        </PageBox>
      </div>
    </div>
  );
}
