// Page boxes of each paper with the print and export buttons ("?doc=a4x2|a4|a5|a5l|roll|logo|ten",
// "&number=<document number>" (none names it "preview"), "&pages=<n>" for another page count,
// "&overflow=<page from 1>" to make a page too long,
// "&measuring=1" to start with the layout still being measured). Ready once fonts and images have loaded and the boxes are laid out.
import { type RefObject, useEffect, useMemo, useRef, useState } from "react";
import { uploadedImageSrc } from "../../data/uploads";
import { CaptureSession, canvasToPngBytes, collectPageBoxes } from "../../documents/print/capture";
import { PageBox, PageColumn } from "../../documents/print/PageBox";
import { useDownloadAndPrint } from "../../documents/print/useDownloadAndPrint";
import { useSheetExport } from "../../documents/print/useSheetExport";
import { Button } from "../../shell/ui/Button";
import { CheckStatus } from "../CheckStatus";
import { type CheckDoc, checkDocOf, RECEIPT_ITEM, SAMPLE_PARAGRAPHS } from "./sampleDocs";
import { toPersianNumber } from "../../data/format/digits";

interface Actions {
  isExporting: boolean;
  canExport: boolean;
  progress: { done: number; total: number } | null;
  handlePrint: () => Promise<void>;
  handleDownloadPDF: () => Promise<void>;
  handleDownloadPNG: () => Promise<void>;
}

function waitForImages(root: HTMLElement): Promise<void> {
  const pending = [...root.querySelectorAll("img")].filter((img) => !img.complete);
  const settled = (img: HTMLImageElement) =>
    new Promise<void>((done) => {
      img.addEventListener("load", () => done(), { once: true });
      img.addEventListener("error", () => done(), { once: true });
    });
  return Promise.all(pending.map(settled)).then(() => undefined);
}

function PageText({ page, overflow }: { page: number; overflow: boolean }) {
  const paragraphs = overflow ? Array.from({ length: 60 }, (_, i) => SAMPLE_PARAGRAPHS[i % SAMPLE_PARAGRAPHS.length]) : SAMPLE_PARAGRAPHS;
  return (
    <div className="p-8 text-sm leading-7">
      <h2 className="mb-4 text-lg font-bold">صفحهٔ {toPersianNumber(page)}</h2>
      {paragraphs.map((text, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: the paragraphs are fixed sample text
        <p key={i} className="mb-3">
          {text}
        </p>
      ))}
    </div>
  );
}

function Receipt({ lines }: { lines: number }) {
  return (
    <div className="p-2 text-xs leading-6">
      <h2 className="text-center font-bold">رسید فروش</h2>
      {Array.from({ length: lines }, (_, i) => ({
        name: RECEIPT_ITEM(toPersianNumber(i + 1)),
        price: toPersianNumber((i + 1) * 1000),
      })).map((item) => (
        <div key={item.name} className="flex justify-between border-b border-dashed">
          <span>{item.name}</span>
          <span>{item.price}</span>
        </div>
      ))}
    </div>
  );
}

function Boxes({ doc, overflowPage, logo }: { doc: CheckDoc; overflowPage: number; logo: string | null }) {
  if (doc.receiptLines) {
    return (
      <PageBox paper={doc.paper} index={0}>
        <Receipt lines={doc.receiptLines} />
      </PageBox>
    );
  }
  return (
    <>
      {Array.from({ length: doc.pages }, (_, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
        <PageBox key={i} paper={doc.paper} index={i}>
          {doc.logo && logo && <img data-testid="logo" src={logo} alt="نشان" className="m-8 h-24 w-24" />}
          <PageText page={i + 1} overflow={overflowPage === i + 1} />
        </PageBox>
      ))}
    </>
  );
}

/** Draws every box to PNG and shows the time per page: the capture measurement of the
 * benchmarks. */
function MeasureButton({ contentRef }: { contentRef: RefObject<HTMLDivElement | null> }) {
  const [result, setResult] = useState("");
  const measure = async () => {
    setResult("");
    const boxes = collectPageBoxes(contentRef.current);
    const session = new CaptureSession();
    const start = performance.now();
    for (const box of boxes) {
      const canvas = await session.render(box);
      await canvasToPngBytes(canvas);
    }
    setResult(((performance.now() - start) / boxes.length).toFixed(1));
  };
  return (
    <>
      <Button data-testid="measure" variant="outline" onClick={() => void measure()}>
        اندازه‌گیری
      </Button>
      <output data-testid="measure-ms">{result}</output>
    </>
  );
}

function ActionBar({ actions }: { actions: Actions }) {
  const busy = !actions.canExport;
  return (
    <div className="flex items-center gap-2 print:hidden">
      <Button data-testid="print" disabled={busy} onClick={() => void actions.handlePrint()}>
        چاپ
      </Button>
      <Button data-testid="pdf" disabled={busy} onClick={() => void actions.handleDownloadPDF()}>
        PDF
      </Button>
      <Button data-testid="png" disabled={busy} onClick={() => void actions.handleDownloadPNG()}>
        PNG
      </Button>
      <output data-testid="is-exporting">{String(actions.isExporting)}</output>
      <output data-testid="progress">{actions.progress ? `${actions.progress.done}/${actions.progress.total}` : ""}</output>
    </div>
  );
}

function DocumentActions(props: {
  doc: CheckDoc;
  number: string | null;
  measuring: boolean;
  contentRef: RefObject<HTMLDivElement | null>;
}) {
  const invoice = useMemo(() => ({ invoiceNumber: props.number ?? undefined }), [props.number]);
  const actions = useDownloadAndPrint({
    invoiceData: invoice,
    contentRef: props.contentRef,
    saveDisplayOptionsToInvoice: async () => {},
    paperSize: props.doc.paperSize,
    isMeasuring: props.measuring,
  });
  return <ActionBar actions={actions} />;
}

function SheetActions(props: { doc: CheckDoc; number: string | null; measuring: boolean; contentRef: RefObject<HTMLDivElement | null> }) {
  const sheet = props.doc.sheet ?? { pageSizeCss: props.doc.paperSize, orientation: "portrait" as const };
  const actions = useSheetExport({
    contentRef: props.contentRef,
    filePrefix: "check-sheet",
    fileSuffix: props.number ?? props.doc.paper,
    pageSizeCss: sheet.pageSizeCss,
    orientation: sheet.orientation,
    entityLabel: "برگهٔ وارسی",
    isMeasuring: props.measuring,
  });
  return <ActionBar actions={actions} />;
}

export default function PrintCheck() {
  const query = new URLSearchParams(window.location.search);
  const pages = Number(query.get("pages") ?? 0);
  const named = checkDocOf(query.get("doc"));
  const doc = pages > 0 && !named.receiptLines ? { ...named, pages } : named;
  const number = query.get("number");
  const overflowPage = Number(query.get("overflow") ?? 0);
  const logoPath = doc.logo ? (query.get("logo") ?? "uploads/logo.png") : null;
  const [measuring, setMeasuring] = useState(query.get("measuring") === "1");
  const [logo, setLogo] = useState<string | null | undefined>(doc.logo ? undefined : null);
  const [ready, setReady] = useState(false);
  const contentRef = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!logoPath) return;
    let live = true;
    uploadedImageSrc(logoPath)
      .catch(() => null)
      .then((src) => {
        if (live) setLogo(src);
      });
    return () => {
      live = false;
    };
  }, [logoPath]);

  useEffect(() => {
    if (logo === undefined) return;
    let live = true;
    void (async () => {
      await document.fonts.ready;
      if (contentRef.current) await waitForImages(contentRef.current);
      if (live) setReady(true);
    })();
    return () => {
      live = false;
    };
  }, [logo]);

  const Actions = doc.sheet || query.get("controller") === "sheet" ? SheetActions : DocumentActions;
  return (
    <main className="flex flex-col gap-4 bg-muted p-4">
      <div className="flex items-center gap-2 print:hidden">
        <Actions doc={doc} number={number} measuring={measuring} contentRef={contentRef} />
        <MeasureButton contentRef={contentRef} />
        <Button data-testid="end-measuring" variant="outline" disabled={!measuring} onClick={() => setMeasuring(false)}>
          پایان اندازه‌گیری
        </Button>
      </div>
      <div ref={contentRef}>
        <PageColumn>
          <Boxes doc={doc} overflowPage={overflowPage} logo={logo ?? null} />
        </PageColumn>
      </div>
      <CheckStatus ready={ready} />
    </main>
  );
}
