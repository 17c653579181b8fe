// One page of a business sheet: the page box of its paper and, in stacking order, the
// watermark, the design's frame, the border, the design's header, the sheet's own body and
// the design's footer.
import type { ReactNode } from "react";
import { PageBox } from "../print/PageBox";
import type { SheetPaper } from "../print/paperSizes";
import { DARK_TEXT, SIDE_PADDING } from "./colors";
import { getSheetDesign, letterheadStyles, type SheetDesign } from "./letterheadStyles";
import { getPaperMode } from "./paperModes";
import { PrintWatermark } from "./PrintWatermark";
import type { SheetFrameOptions } from "./sheetOptions";
import type { SheetAssets, SheetCompany, SheetMeta } from "./sheetTypes";

export interface SheetPageProps {
  options: SheetFrameOptions;
  company: SheetCompany;
  assets: SheetAssets;
  meta: SheetMeta;
  /** The page's number from 0. */
  index: number;
  /** The designs to choose from (the labels add a plain one). */
  designs?: Readonly<Record<string, SheetDesign>>;
  /** A paper of the sheet's own table; by default the options' paper mode. */
  paper?: SheetPaper;
  children?: ReactNode;
}

export function SheetPage({ options, company, assets, meta, index, designs = letterheadStyles, paper, children }: SheetPageProps) {
  const design = getSheetDesign(options.styleId, designs);
  const { Header, Footer, Frame } = design;
  return (
    <PageBox paper={paper ?? getPaperMode(options.paperMode).key} index={index} className="sheet-page">
      <PrintWatermark logo={assets.logo} showWatermark={options.showWatermark} size={options.watermarkSize} />
      {Frame ? <Frame options={options} /> : null}
      {options.showBorder ? (
        <div
          aria-hidden
          data-testid="sheet-border"
          style={{
            position: "absolute",
            inset: "4mm",
            border: `0.4mm solid ${options.brandColor}`,
            borderRadius: "3mm",
            pointerEvents: "none",
          }}
        />
      ) : null}
      {/* At least the page's height and never shrinking: a body too long for the paper pushes
          the footer out of the box, where the export's overflow check finds it. */}
      <div
        data-testid="sheet-page"
        data-style-id={options.styleId}
        style={{
          position: "relative",
          minHeight: "100%",
          display: "flex",
          flexDirection: "column",
          fontFamily: "var(--font-vazir), Tahoma, sans-serif",
          // Paper is white whatever the screen's theme: the page's text keeps its own colour.
          color: DARK_TEXT,
        }}
      >
        <div style={{ position: "relative", flexShrink: 0 }}>
          <Header options={options} company={company} assets={assets} meta={meta} />
        </div>
        <div
          data-testid="sheet-body"
          style={{ position: "relative", flex: "1 0 auto", paddingLeft: SIDE_PADDING, paddingRight: SIDE_PADDING, paddingTop: "1mm" }}
        >
          {children}
        </div>
        <div style={{ position: "relative", flexShrink: 0 }}>
          <Footer options={options} company={company} meta={meta} />
        </div>
      </div>
    </PageBox>
  );
}
