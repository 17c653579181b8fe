// What the print page holds: the invoice in effect, its template, paper and options (taken
// from the invoice when it is loaded), and the business images once resolved.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useInvoices, useSettings } from "../../data/context";
import type { Invoice } from "../../data/invoices";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import { uploadedImageSrc } from "../../data/uploads";
import type { PaperSize } from "../../documents/PaperSizeSelector";
import { DEFAULT_TEMPLATE_ID, type TemplateAssets } from "../templates";
import { resolveDisplayOptions, type UploadedImages } from "./displayOptions";
import { PRINT_PAGE_TEXTS } from "./texts";

const PAPERS: readonly string[] = ["A4", "A5", "80mm", "58mm"];

export function paperOf(value: unknown): PaperSize {
  return typeof value === "string" && PAPERS.includes(value) ? (value as PaperSize) : "A5";
}

export function uploadedImagesOf(settings: { logoPath?: unknown; stampPath?: unknown; signaturePath?: unknown } | null): UploadedImages {
  const set = (value: unknown) => typeof value === "string" && value !== "";
  return { logo: set(settings?.logoPath), stamp: set(settings?.stampPath), signature: set(settings?.signaturePath) };
}

export interface InvoicePrintState {
  invoice: Invoice | null;
  isLoading: boolean;
  templateId: string;
  setTemplateId: (id: string) => void;
  paperSize: PaperSize;
  setPaperSize: (paper: PaperSize) => void;
  options: DisplayOptions;
  setOptions: (options: DisplayOptions) => void;
  /** Undefined until resolved. */
  assets: TemplateAssets | undefined;
}

const NO_ASSETS: TemplateAssets = Object.freeze({ logo: null, stamp: null, signature: null });

async function resolveAssets(paths: { logoPath?: unknown; stampPath?: unknown; signaturePath?: unknown }): Promise<TemplateAssets> {
  const path = (value: unknown) => (typeof value === "string" ? value : null);
  const [logo, stamp, signature] = await Promise.all([
    uploadedImageSrc(path(paths.logoPath)),
    uploadedImageSrc(path(paths.stampPath)),
    uploadedImageSrc(path(paths.signaturePath)),
  ]);
  return { logo, stamp, signature };
}

export function useInvoicePrintState(invoiceId: string | null): InvoicePrintState {
  const { getInvoiceById } = useInvoices();
  const { settings } = useSettings();
  const [invoice, setInvoice] = useState<Invoice | null>(null);
  const [isLoading, setLoading] = useState(false);
  const [templateId, setTemplateId] = useState(DEFAULT_TEMPLATE_ID);
  const [paperSize, setPaperSize] = useState<PaperSize>("A5");
  const images = uploadedImagesOf(settings);
  const [options, setOptions] = useState<DisplayOptions>(() => resolveDisplayOptions(null, settings?.globalDisplayOptions, images));
  const [assets, setAssets] = useState<TemplateAssets | undefined>(undefined);

  // The settings are read when the invoice is loaded; later settings changes do not reset the
  // options the user is adjusting.
  const settingsRef = useRef(settings);
  settingsRef.current = settings;

  useEffect(() => {
    if (!invoiceId) {
      setInvoice(null);
      return;
    }
    let live = true;
    setLoading(true);
    void (async () => {
      try {
        const found = await getInvoiceById(invoiceId);
        if (!live) return;
        if (!found) {
          toast.error(PRINT_PAGE_TEXTS.notFound);
          setInvoice(null);
          return;
        }
        // Loading an invoice replaces template, paper and options from it.
        const current = settingsRef.current;
        setTemplateId(typeof found.templateId === "string" && found.templateId ? found.templateId : DEFAULT_TEMPLATE_ID);
        setPaperSize(paperOf(found.paperSize));
        setOptions(resolveDisplayOptions(found.displayOptions, current?.globalDisplayOptions, uploadedImagesOf(current)));
        setInvoice(found);
      } catch (err) {
        console.error("Error loading invoice:", err);
        if (live) toast.error(PRINT_PAGE_TEXTS.loadFailed);
      } finally {
        if (live) setLoading(false);
      }
    })();
    return () => {
      live = false;
    };
  }, [invoiceId, getInvoiceById]);

  const logoPath = settings?.logoPath;
  const stampPath = settings?.stampPath;
  const signaturePath = settings?.signaturePath;
  useEffect(() => {
    let live = true;
    setAssets(undefined);
    resolveAssets({ logoPath, stampPath, signaturePath })
      .catch((err) => {
        console.error("Failed to resolve assets:", err);
        return NO_ASSETS;
      })
      .then((resolved) => {
        if (live) setAssets(resolved);
      });
    return () => {
      live = false;
    };
  }, [logoPath, stampPath, signaturePath]);

  return { invoice, isLoading, templateId, setTemplateId, paperSize, setPaperSize, options, setOptions, assets };
}
